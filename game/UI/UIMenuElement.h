#pragma once

#include "engine/Scene/Component.h"
#include "engine/Widgets/PointerListener.h"

namespace Engine {
class ScrollRect;
}

namespace UI {

class UIMenu;

/// Tells its menu when the control on its object is hovered or selected. Unless named, the menu is the nearest above.
class UIMenuElement : public Engine::Component, public Engine::PointerListener {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPointerEnter() override { Report(); }
    void OnSelect() override { Report(); }
    void OnPointerExit() override { LetGoOfFocus(); }
    void OnPointerUp() override { LetGoOfFocus(); }

private:
    void Report();
    /// Under a real pointer nothing stays highlighted once it has left or clicked.
    void LetGoOfFocus();

    Engine::Ref<UIMenu> _uiMenu;
};

/// An entry of a dropdown's list, which scrolls into the middle when the gamepad or keyboard selects it.
class UIMenuDropdownElement : public UIMenuElement {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSelect() override;

private:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
};

}  // namespace UI
