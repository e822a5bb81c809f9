/*
 * Owns the running timelines and builds the ready-made tweens. The movements go through Run, which
 * stores a callback in a new timeline; nothing is applied until Update advances it. Start values
 * are read in that first call and kept in the callback, so a loop returns to them. Update also
 * frees the timelines that have ended, which is the one place where the list shrinks.
 */
#include "engine/Motion/Tweens.h"

#include <memory>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Motion/Timeline.h"
#include "engine/Scene/SceneObject.h"

namespace Engine::Tweens {
namespace {

/// Every tween, oldest first.
struct Running {
    // Held by pointer so that a timeline keeps its address when the list grows, even while one of
    // its own callbacks is running.
    std::vector<std::unique_ptr<Timeline>> timelines;
};

Timeline& AddTimeline(const Object& target) {
    return *Global<Running>().timelines.emplace_back(std::make_unique<Timeline>(target));
}

/// The offsets through which a punch or a shake passes. It starts and ends at rest, and each swing is weaker
/// than the one before.
template <class T>
class Swings {
public:
    // Half a second at vibrato 10 makes 5 swings and so 6 offsets. The first and last stay at
    // zero, and the four between are scaled by 1, 0.8, 0.6 and 0.4. The minimum of two swings
    // leaves at least one offset that is not at rest.
    template <class NextSwing>
    Swings(float seconds, int vibrato, NextSwing nextSwing)
        : _offsets(static_cast<std::size_t>(std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)))) + 1) {
        for (std::size_t i = 1; i + 1 < _offsets.size(); ++i) {
            _offsets[i] = nextSwing() * (1 - static_cast<float>(i - 1) / Count());
        }
    }

    T At(float progress) const {
        const float position = Clamp01(progress) * Count();
        // At progress 1 the position equals the number of swings; the limit keeps `swing + 1`
        // inside the list and lands on the final offset. With 5 swings, progress 0.5 is position
        // 2.5, halfway in time from offset 2 to offset 3.
        const std::size_t swing = std::min(static_cast<std::size_t>(position), _offsets.size() - 2);
        const float along = Evaluate(Ease::OutSine, position - static_cast<float>(swing));
        return Lerp(_offsets[swing], _offsets[swing + 1], along);
    }

private:
    float Count() const { return static_cast<float>(_offsets.size() - 1); }

    PooledVector<T> _offsets;
};

template <class T>
Swings<T> ToAndFro(T punch, float seconds, int vibrato) {
    // Hands out the punch with alternating sign: a punch of 10 over 5 swings passes through 10,
    // -8, 6 and -4 once the constructor has weakened it.
    return {seconds, vibrato, [next = punch]() mutable { return std::exchange(next, -next); }};
}

template <class T>
Tween Swing(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), Swings<T> swings,
            float seconds) {
    // The bare reference to the object holds because the object is also the tween's target, and a
    // timeline stops before calling a step whose target is gone. `rest` is read once; reading it
    // again would add each offset to the one before.
    auto apply = [&object, get, set, swings = std::move(swings), rest = std::optional<T>()](float progress) mutable {
        if (!rest) rest = (object.*get)();
        (object.*set)(*rest + swings.At(progress));
    };
    return Run(object, seconds, std::move(apply));
}

}  // namespace

Tween Run(const Object& target, float seconds, Callback<float> apply) {
    Timeline& timeline = AddTimeline(target);
    timeline.AddMovement(seconds, std::move(apply));
    return Tween(timeline);
}

// With no steps and no length it would end in its first update, so it has to be filled before
// then.
Tween NewSequence(const Object& target) {
    return Tween(AddTimeline(target));
}

Tween Move(SceneObject& object, Vector2 worldPosition, float seconds) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween LocalMove(SceneObject& object, Vector2 position, float seconds) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween LocalMoveX(SceneObject& object, float x, float seconds) {
    return ToX(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, x, seconds);
}

Tween LocalMoveY(SceneObject& object, float y, float seconds) {
    return ToY(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, y, seconds);
}

// Blends the plain number of degrees, without looking for the shorter way round: from 350 to 10 it
// passes through 180.
Tween LocalRotate(SceneObject& object, float degrees, float seconds) {
    return To(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Scale(SceneObject& object, Vector2 scale, float seconds) {
    return To(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, {scale, scale}, seconds);
}

Tween LocalJump(SceneObject& object, Vector2 position, float height, float seconds) {
    auto apply = [&object, position, height, start = std::optional<Vector2>()](float progress) mutable {
        if (!start) start = object.LocalPosition();
        // A parabola that is zero at both ends and peaks at `height` halfway; at a quarter of the
        // way the lift is 0.75 of it. Linear easing keeps the peak at half the time.
        const float lift = 4 * height * progress * (1 - progress);
        object.SetLocalPosition(Lerp(*start, position, progress) + Vector2{0, lift});
    };
    return Run(object, seconds, apply).SetEase(Ease::Linear);
}

Tween PunchScale(SceneObject& object, Vector2 punch, float seconds, int vibrato) {
    return Swing(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, ToAndFro(punch, seconds, vibrato),
                 seconds);
}

Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato) {
    return Swing(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation,
                 ToAndFro(degrees, seconds, vibrato), seconds);
}

Tween ShakeScale(SceneObject& object, float seconds, const Shake& shake) {
    constexpr float HalfTurn = 180;
    // Each swing turns half round from the last, plus a random stray. With a randomness of 90 the
    // turn is 90 to 270 degrees, or 180 to 270 if harmonic. `shake` can be captured by reference
    // because the swings are all drawn while `Swings` is constructed.
    const auto nextSwing = [&shake, direction = Random::Range(0.0F, 2 * HalfTurn)]() mutable {
        direction += HalfTurn + Random::Range(shake.harmonic ? 0 : -shake.randomness, shake.randomness);
        return Transform::From({}, direction, {1, 1}).right * shake.strength;
    };
    return Swing(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale,
                 Swings<Vector2>(seconds, shake.vibrato, nextSwing), seconds);
}

// Only marks the timelines, so a callback may call it while Update walks the list. What a sequence
// has absorbed is found by the sequence's target or tag, not by its own.
void KillAll(const Object& targetOrTag) {
    for (const auto& timeline : Global<Running>().timelines) {
        if (timeline->BelongsTo(targetOrTag)) Tween(*timeline).Kill();
    }
}

void SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list. A negative sum must be cut to zero before the cast,
    // which would turn it into a huge size.
    Global<Running>().timelines.reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

void Update() {
    auto& timelines = Global<Running>().timelines;
    const float delta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    // A tween that a callback starts waits for the next frame: this frame's time is spent.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        // Indexed afresh at each use, because a callback may add a tween and move the list's
        // storage. Going from oldest to youngest lets the younger write last.
        if (timelines[i]->IsActive()) Guard([&] { timelines[i]->Advance(delta, unscaledDelta); });
    }
    // Erased only after the loop, so that indices hold and no timeline is freed during its own
    // callback.
    std::erase_if(timelines, [](const auto& timeline) { return !timeline->IsActive(); });
}

}  // namespace Engine::Tweens
