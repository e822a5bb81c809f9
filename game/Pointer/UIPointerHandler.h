#pragma once

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Events/Variables.h"

namespace Utils {
class MainCameraLocator;
}

namespace Pointer {

class VirtualMouseHandler;

/// Knows which menus are open, gives the focus to the last of them, and rests the virtual mouse meanwhile.
class UIPointerHandler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// A menu may open as soon as it is created.
    int CreationOrder() const override { return -1; }

protected:
    void OnCreate() override;

private:
    void UIMenuOpened(UI::UIMenu* menu);
    void UIMenuClosed(UI::UIMenu* menu);
    void SetLastOpenedMenu(Engine::Ref<UI::UIMenu> menu);
    void SelectButton();
    void NewObjectSelected(Engine::SceneObject* obj);
    void ControlChanged() { SelectButton(); }

    Engine::Ref<VirtualMouseHandler> _virtualMouseHandler;
    Engine::Ref<Events::UIMenuEvent> _uiMenuOpened;
    Engine::Ref<Events::UIMenuEvent> _uiMenuClosed;
    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    Engine::Vector2 _mouseOffset{0, -1};
    Engine::Ref<Events::BoolVariable> _isMenuOpen;

    std::vector<Engine::Ref<UI::UIMenu>> _currentOpenedMenus;
    Engine::Ref<UI::UIMenu> _lastOpenedMenu;
};

}  // namespace Pointer
