/*
 * Turns a toggle's boolean into one of two animator triggers, through a handler registered at
 * creation.
 */
#pragma once

#include "engine/Motion/Animator.h"

namespace Engine {
class Toggle;
}

namespace UI {

/// Tells an animator when a toggle is switched.
class ToggleOnOffAnimation : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr Engine::AnimatorId _toggleOnHash = "On";
    static constexpr Engine::AnimatorId _toggleOffHash = "Off";

    // Keeps no state of its own, so being told the same value twice sets the same trigger twice.
    void PlayToggleAnimation(bool isOn) { _toggleAnimator->SetTrigger(isOn ? _toggleOnHash : _toggleOffHash); }

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Animator> _toggleAnimator;
};

}  // namespace UI
