#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Object.h"
#include "engine/Motion/Ease.h"

namespace Engine {

/// What a `Tween` refers to: movements laid out in time. A plain tween has one, a sequence several.
class Timeline final : public Object, public Pooled {
public:
    explicit Timeline(const Object& target) : _target(target.GetIdentity()) {}

    bool IsActive() const { return !_killed && _target.IsAlive(); }
    bool BelongsTo(const Object& object) const;

    void AddMovement(float seconds, Callback<float> apply);
    void Advance(float delta, float unscaledDelta);

private:
    friend class Tween;

    struct Step {
        float start = 0;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        Identity target;
        Callback<float> apply;
        bool isDone = false;
    };

    /// Moves the other's steps here, to begin at `start`, and ends the other.
    void Absorb(Timeline& other, float start);
    void PlaySteps();
    void Rewind();

    Identity _target;
    Identity _tag;
    PooledVector<Step> _steps;
    Callback<> _onComplete;
    float _delay = 0;
    float _length = 0;
    float _lastAppendedAt = 0;
    float _time = 0;
    bool _unscaled = false;
    bool _loops = false;
    bool _killed = false;
};

}  // namespace Engine
