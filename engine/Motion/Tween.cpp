/*
 * Passes settings on to the timeline behind the handle, provided it is still active. Copies of a
 * handle share one timeline, so the setters are const and return the handle for chaining.
 * Sequences grow by absorbing other timelines, whose own handles become inactive.
 */
#include "engine/Motion/Tween.h"

#include "engine/Motion/Timeline.h"

namespace Engine {

Tween::Tween(Timeline& timeline) : _timeline(timeline) {}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsActive();
}

void Tween::Kill() const {
    if (IsActive()) _timeline->_killed = true;
}

// Reaches only the steps present now: on a sequence it overrides the easing of what was added
// before, not of what comes later.
Tween Tween::SetEase(Ease ease) const {
    if (!IsActive()) return *this;
    for (Timeline::Step& step : _timeline->_steps) step.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) _timeline->_delay = seconds;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (IsActive()) _timeline->_unscaled = unscaled;
    return *this;
}

Tween Tween::SetTag(const Object& tag) const {
    if (IsActive()) _timeline->_tag = tag.GetIdentity();
    return *this;
}

Tween Tween::LoopForever() const {
    if (IsActive()) _timeline->_loops = true;
    return *this;
}

Tween Tween::SetCompletion(const Object& owner, Callback<> callback) const {
    if (!IsActive()) return *this;
    // Replaces an earlier callback. The owner is checked by identity first, since the callback may
    // hold a bare pointer to it.
    _timeline->_onComplete = [owner = owner.GetIdentity(), callback = std::move(callback)] {
        if (owner.IsAlive()) callback();
    };
    return *this;
}

// In an empty sequence, A of 1 second starts at 0, B appended next starts at 1, and C joined after
// that also starts at 1.
Tween Tween::Append(Tween next) const {
    if (IsActive()) _timeline->_lastAppendedAt = _timeline->_length;
    return Join(next);
}

Tween Tween::Join(Tween beside) const {
    if (IsActive() && beside.IsActive()) _timeline->Absorb(*beside._timeline, _timeline->_lastAppendedAt);
    return *this;
}

// A Join after this starts together with the interval, an Append at its end.
Tween Tween::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    _timeline->_lastAppendedAt = _timeline->_length;
    _timeline->_length += seconds;
    return *this;
}

}  // namespace Engine
