/*
 * Plays a tween's steps against its own clock. Advance adds the frame's time, PlaySteps calls the
 * steps that have begun, and at the end the timeline either rewinds or marks itself killed and
 * calls its callback. Killing only sets a flag, so it can happen in the middle of a step.
 */
#include "engine/Motion/Timeline.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Frame times that add up to a duration on paper may fall just short of it in floats.
constexpr float Tolerance = 1e-5F;

}  // namespace

bool Timeline::BelongsTo(const Object& object) const {
    return _target == object.GetIdentity() || _tag == object.GetIdentity();
}

void Timeline::AddMovement(float seconds, Callback<float> apply) {
    _length = std::max(seconds, 0.0F);
    _steps.push_back({.duration = _length, .target = _target, .apply = std::move(apply)});
}

// With `start` 2, a delay of 0.5 and a length of 1, the steps shift by 2.5 and the end is 3.5. The
// callback becomes a step without duration, stored last so that it runs after the movements it
// completes.
void Timeline::Absorb(Timeline& other, float start) {
    start += other._delay;
    for (Step& step : other._steps) {
        step.start += start;
        _steps.push_back(std::move(step));
    }
    const float end = start + other._length;
    if (other._onComplete) {
        auto complete = [callback = std::move(other._onComplete)](float /*progress*/) { callback(); };
        _steps.push_back({.start = end, .target = other._target, .apply = std::move(complete)});
    }
    _length = std::max(_length, end);
    other._killed = true;
}

void Timeline::Advance(float delta, float unscaledDelta) {
    const float elapsed = _unscaled ? unscaledDelta : delta;
    if (elapsed == 0) return;
    _time += elapsed;
    PlaySteps();
    if (_killed || _time + Tolerance < _delay + _length) return;

    if (_loops) return Rewind();
    _killed = true;
    if (_onComplete) _onComplete();
}

void Timeline::PlaySteps() {
    for (Step& step : _steps) {
        const float time = _time - _delay - step.start + Tolerance;
        if (step.isDone || time < 0) continue;
        // Tested before each call, because `apply` may hold a bare reference to the target and an
        // earlier step may have destroyed it.
        if (!step.target.IsAlive()) _killed = true;
        if (_killed) return;
        step.isDone = time >= step.duration;
        step.apply(step.isDone ? 1 : Evaluate(step.ease, (time - Tolerance) / step.duration));
    }
}

// Carries the overrun into the next round so that loops keep time: with delay 1 and length 2, a
// time of 3.5 becomes 1.5.
void Timeline::Rewind() {
    const float overrun = std::max(_time - _delay - _length, 0.0F);
    _time = _delay + (_length > 0 ? std::fmod(overrun, _length) : 0);
    for (Step& step : _steps) step.isDone = false;
    if (_length > 0) PlaySteps();
}

}  // namespace Engine
