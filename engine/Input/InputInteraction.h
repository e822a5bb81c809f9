#pragma once

#include <optional>

#include "engine/Core/Math.h"
#include "engine/Input/Control.h"

namespace Engine {

class InputAction;

enum class InputPhase { Waiting, Started, Performed };

/// What an interaction knows when it is asked to go on, and how it reports progress to its action.
class InteractionContext {
public:
    static constexpr float DefaultPressPoint = 0.5F;

    /// `control` is the one that changed, or none when the timer ran out.
    InteractionContext(InputAction& action, std::optional<Control> control) : _action(action), _control(control) {}

    InputPhase Phase() const;
    /// Seconds on the input clock, which is unscaled.
    double Time() const;
    bool TimerHasExpired() const { return !_control; }

    bool IsButtonControl() const { return _control && KindOf(*_control) == ControlKind::Button; }
    bool IsVectorControl() const { return _control && !IsButtonControl(); }
    Vector2 ControlValue() const;
    /// Whether the action's strongest binding is pushed beyond `threshold`.
    bool IsActuated(float threshold = 0) const;
    bool IsPressed() const { return IsActuated(DefaultPressPoint); }

    void SetTimeout(float seconds);
    void Started();
    /// Reports the gesture and waits for the next one.
    void Performed();
    void PerformedAndStayPerformed();
    void Canceled();

private:
    InputAction& _action;
    std::optional<Control> _control;
};

/// Recognises a gesture in the changes of an action's controls.
class InputInteraction {
public:
    virtual ~InputInteraction() = default;

    virtual void Process(InteractionContext& context) = 0;
    /// The gesture is over, one way or the other.
    virtual void Reset() {}
};

/// Performed by the press and canceled by the release: what an action does unless it names another interaction.
class PressInteraction final : public InputInteraction {
public:
    void Process(InteractionContext& context) override;
};

/// Performed by the release, however long the press lasted.
class ReleaseInteraction final : public InputInteraction {
public:
    void Process(InteractionContext& context) override;
};

/// Performed by the release of a short press.
class TapInteraction final : public InputInteraction {
public:
    void Process(InteractionContext& context) override;
};

/// Performed once a press has lasted a second.
class HoldInteraction final : public InputInteraction {
public:
    void Process(InteractionContext& context) override;
};

}  // namespace Engine
