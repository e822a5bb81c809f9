#pragma once

#include <type_traits>

#include "engine/Core/Callback.h"
#include "engine/Core/Object.h"
#include "engine/Motion/Ease.h"

namespace Engine {

class Timeline;

/// Refers to a running tween or sequence (see `Tweens.h`). Empty by default and once the tween has ended;
/// nothing done to an empty one has any effect. Set a tween up in the frame in which it is made.
class Tween {
public:
    Tween() = default;
    explicit Tween(Timeline& timeline);

    bool IsActive() const;
    /// Stops it where it is, without its completion callback.
    void Kill() const;

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Goes on while the game is paused.
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Lets `Tweens::KillAll` find it by a second object besides its target.
    Tween SetTag(const Object& tag) const;
    /// Starts over at its end, from the values it first started from. The delay is not repeated.
    Tween LoopForever() const;

    /// The callback, a method of `owner` or a function, is dropped if `owner` is destroyed first.
    template <class T, class Function>
    Tween OnComplete(T* owner, Function callback) const {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return SetCompletion(*owner, [owner, callback] { (owner->*callback)(); });
        } else {
            return SetCompletion(*owner, std::move(callback));
        }
    }

    /// Takes `next` over, with its delay and callback, to play after everything so far.
    Tween Append(Tween next) const;
    /// Takes `beside` over, to begin together with the last one appended.
    Tween Join(Tween beside) const;
    Tween AppendInterval(float seconds) const;

private:
    Tween SetCompletion(const Object& owner, Callback<> callback) const;

    Ref<Timeline> _timeline;
};

}  // namespace Engine
