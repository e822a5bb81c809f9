/*
 * Passes control between the virtual mouse and the menus. Events add menus to a list and remove
 * them; while the list holds any, the virtual mouse's object is inactive and the shared variable
 * says that a menu is open. Each change of focus or of controls ends in SelectButton, and an
 * object that the focused menu then selects draws the pointer to itself.
 */
#include "game/Pointer/UIPointerHandler.h"

#include "engine/Core/Log.h"
#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/UI/UIMenu.h"
#include "game/Utils/Locators.h"

namespace Pointer {

void UIPointerHandler::Describe(Engine::Fields& fields) {
    fields.Required("virtualMouseHandler", _virtualMouseHandler);
    fields.Required("uiMenuOpened", _uiMenuOpened);
    fields.Required("uiMenuClosed", _uiMenuClosed);
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Optional("mouseOffset", _mouseOffset);
    fields.Required("isMenuOpen", _isMenuOpen);
}

void UIPointerHandler::OnCreate() {
    // The variable outlives the scene, which may have been left from inside a menu.
    _isMenuOpen->SetValue(false);
    _uiMenuOpened->Register(this, &UIPointerHandler::UIMenuOpened);
    _uiMenuClosed->Register(this, &UIPointerHandler::UIMenuClosed);
    _virtualMouseHandler->ControlChanged.Register(this, &UIPointerHandler::ControlChanged);
}

void UIPointerHandler::UIMenuOpened(UI::UIMenu* menu) {
    // A menu opened again gets the focus but keeps its old place in the list.
    if (std::count(_currentOpenedMenus.begin(), _currentOpenedMenus.end(), menu) == 0) {
        _currentOpenedMenus.emplace_back(menu);
    }
    // Has to come before SelectButton, which works on _lastOpenedMenu.
    SetLastOpenedMenu(menu);
    _virtualMouseHandler->Owner().SetActive(false);
    SelectButton();
    _isMenuOpen->SetValue(true);
}

// With A, B and C opened in that order, closing C gives the focus to B, while closing A leaves it
// with C.
void UIPointerHandler::UIMenuClosed(UI::UIMenu* menu) {
    std::erase(_currentOpenedMenus, menu);
    if (_currentOpenedMenus.empty()) {
        SetLastOpenedMenu(nullptr);
        _virtualMouseHandler->Owner().SetActive(true);
        _isMenuOpen->SetValue(false);
    } else if (_lastOpenedMenu == menu) {
        SetLastOpenedMenu(_currentOpenedMenus.back());
        SelectButton();
    }
}

void UIPointerHandler::SetLastOpenedMenu(Engine::Ref<UI::UIMenu> menu) {
    // Without this, menus that lost the focus would go on moving the pointer.
    if (_lastOpenedMenu) _lastOpenedMenu->NewObjectSelected.UnRegister(this);
    _lastOpenedMenu = menu;
    if (menu) menu->NewObjectSelected.Register(this, &UIPointerHandler::NewObjectSelected);
}

void UIPointerHandler::SelectButton() {
    // Only a steered pointer needs a selected button. For a real one, or with no menu open, the
    // selection is cleared.
    if (VirtualMouseHandler::IsGamepad() && _lastOpenedMenu) {
        _lastOpenedMenu->SelectButton();
    } else if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
        events->Select(nullptr);
    }
}

void UIPointerHandler::NewObjectSelected(Engine::SceneObject* obj) {
    if (!VirtualMouseHandler::IsGamepad() || !obj) return;
    Engine::Log::Info("MOVING MOUSE TO {0}", obj->Name());
    // The offset is added in world units, before the conversion to pixels; by default it aims one
    // unit below the object.
    _virtualMouseHandler->MoveMouse(_mainCameraLocator->Camera()->WorldToScreenPoint(obj->Position() + _mouseOffset));
}

}  // namespace Pointer
