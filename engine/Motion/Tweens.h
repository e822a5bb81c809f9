#pragma once

#include <functional>
#include <optional>

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"

namespace Engine {

class SceneObject;

/// An irregular trembling that fades out.
struct Shake {
    float strength = 1;
    int vibrato = 10;       ///< Swings per second.
    float randomness = 90;  ///< Degrees by which a swing may stray from straight back.
    bool harmonic = false;  ///< Always strays the same way round, which looks calmer.
};

/// Starts tweens. A tween reads its start value when it first moves, outlives its target's deactivation and dies
/// silently with it. Of two that write the same value the younger wins.
namespace Tweens {

/// Calls `apply` in each frame with the eased progress; the last call has exactly 1.
Tween Run(const Object& target, float seconds, Callback<float> apply);

/// An empty tween for others to be appended to.
Tween NewSequence(const Object& target);

/// Any property that can be blended: `To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, seconds)`.
template <class T, class Getter, class Setter, class Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>
Tween To(T& target, Getter get, Setter set, std::type_identity_t<Value> end, float seconds) {
    return Run(target, seconds, [&target, get, set, end, start = std::optional<Value>()](float progress) mutable {
        if (!start) start = std::invoke(get, target);
        std::invoke(set, target, progress == 1 ? end : Lerp(*start, end, progress));
    });
}

/// One axis of a vector property; the other is left to whoever else moves it.
template <class T, class Getter, class Setter>
Tween ToAxis(T& target, Getter get, Setter set, float Vector2::* axis, float end, float seconds) {
    const auto getAxis = [get, axis](T& object) { return std::invoke(get, object).*axis; };
    const auto setAxis = [get, set, axis](T& object, float value) {
        Vector2 vector = std::invoke(get, object);
        vector.*axis = value;
        std::invoke(set, object, vector);
    };
    return To(target, getAxis, setAxis, end, seconds);
}

template <class T, class Getter, class Setter>
Tween ToX(T& target, Getter get, Setter set, float end, float seconds) {
    return ToAxis(target, get, set, &Vector2::x, end, seconds);
}

template <class T, class Getter, class Setter>
Tween ToY(T& target, Getter get, Setter set, float end, float seconds) {
    return ToAxis(target, get, set, &Vector2::y, end, seconds);
}

Tween Move(SceneObject& object, Vector2 worldPosition, float seconds);
Tween LocalMove(SceneObject& object, Vector2 position, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
Tween LocalRotate(SceneObject& object, float degrees, float seconds);
Tween Scale(SceneObject& object, Vector2 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

/// One arc to a local position, `height` above the straight way.
Tween LocalJump(SceneObject& object, Vector2 position, float height, float seconds);

/// Swings out by `punch`, then to and fro `vibrato` times a second until it rests where it began.
Tween PunchScale(SceneObject& object, Vector2 punch, float seconds, int vibrato);
Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato);
Tween ShakeScale(SceneObject& object, float seconds, const Shake& shake);

/// Kills every tween whose target or tag is this very object.
void KillAll(const Object& targetOrTag);

/// Makes room for this many at once. More still run, but cost an allocation.
void SetCapacity(int tweens, int sequences);

/// The tweens' step of the frame.
void Update();

}  // namespace Tweens
}  // namespace Engine
