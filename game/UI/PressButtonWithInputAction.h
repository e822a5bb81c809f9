#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Button;
class InputAction;
}  // namespace Engine

namespace UI {

/// Clicks a button whenever an action is performed.
class PressButtonWithInputAction : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ActionCalled();

private:
    Engine::Ref<Engine::InputAction> _actionReference;
    Engine::Ref<Engine::Button> _button;
};

/// The same for going back, which waits while a dropdown's list is open: there the action closes the list.
class BackButtonPressButtonWithInputAction : public PressButtonWithInputAction {
public:
    static bool CanGoBack();
    static void SetCanGoBack(bool canGoBack);

protected:
    void OnEnable() override;
    void ActionCalled() override;
};

}  // namespace UI
