#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Component.h"

namespace Engine {

class AnimatedProperty;
class AnimatorController;
struct AnimatorState;

/// Plays the states of an `AnimatorController` on its object and that object's descendants.
/// Parameters take effect at the next update; one that the controller never mentions is ignored.
/// Disabling it forgets the parameters and returns to the first state.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;

    void SetBool(AnimatorId name, bool value);
    /// Stays set until a state is entered by it.
    void SetTrigger(AnimatorId name);
    void SetFloat(AnimatorId name, float value);
    /// Plays a state from its beginning, whatever its condition.
    void Play(AnimatorId state);

    AnimatorId CurrentState() const;
    /// The current state's length in seconds.
    float StateLength() const;
    /// The time in the current state over its length. It grows past 1.
    float NormalizedTime() const;

    /// The animators' step of the frame.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorId name;
        float value = 0;
        bool isTrigger = false;
        bool isNews = false;  ///< It has changed, and no state has been entered by that yet.
    };

    const AnimatorState& State() const;
    Parameter* FindParameter(AnimatorId name);
    void Set(const Parameter& parameter);
    void Begin();
    void Advance();
    void FollowNews();
    void Enter(std::size_t state);
    float Speed();
    void Pose();

    Ref<AnimatorController> _controller;
    bool _unscaledTime = false;

    PooledVector<Parameter> _parameters;
    PooledVector<AnimatedProperty> _properties;
    std::vector<std::function<void()>> _methods;
    std::size_t _state = 0;
    std::optional<std::size_t> _requested;
    double _time = 0;
    bool _isBound = false;
    bool _hasEntered = false;
    bool _hasNews = false;
};

}  // namespace Engine
