/*
 * Announces a menu's opening and closing through two events, and tracks which element inside it
 * has the focus. Enabling the component opens the menu and disabling it closes it. In between,
 * elements report to SetLastSelectedObject, and SelectButton uses that memory to give the focus
 * back.
 */
#include "game/UI/UIMenu.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace UI {

void UIMenu::Describe(Engine::Fields& fields) {
    fields.Optional("defaultObject", _defaultObject);
    fields.Required("uiMenuOpened", _uiMenuOpened);
    fields.Required("uiMenuClosed", _uiMenuClosed);
}

void UIMenu::FireUIOpenedMenu() {
    _uiMenuOpened->Fire(this);
    _opened = true;
}

void UIMenu::FireUIClosedMenu() {
    _uiMenuClosed->Fire(this);
    _opened = false;
}

void UIMenu::SetLastSelectedObject(Engine::SceneObject* obj) {
    if (!_opened) return;
    if (_lastSelectedObject != obj) NewObjectSelected.Fire(obj);
    _lastSelectedObject = obj;
}

void UIMenu::SelectButton() {
    if (Pointer::VirtualMouseHandler::IsMouse()) return;
    // What the mouse last touched may be gone by now, like the entry of a list that has folded up.
    Engine::SceneObject* remembered = _lastSelectedObject.Get();
    if (remembered && !remembered->IsActiveInHierarchy()) remembered = nullptr;
    // The default object is an optional field, so this can be null, and listeners of
    // NewObjectSelected must allow for that.
    Engine::SceneObject* element = remembered ? remembered : _defaultObject.Get();
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
        events->SetFirstSelected(element);
        events->Select(element);
    }
    if (remembered) {
        Engine::Log::Info("LAST SELECTED OBJECT IS {0}", remembered->Name());
    } else {
        Engine::Log::Info("LAST SELECTED OBJECT IS NULL SELECTING DEFAULT OBJECT");
    }
    NewObjectSelected.Fire(element);
}

void UIMenu::ChangeDefaultObject(Engine::SceneObject* newDefault) {
    _defaultObject = newDefault;
    // Overwrites the memory too; otherwise SelectButton would still prefer the older element to
    // the new default.
    _lastSelectedObject = newDefault;
}

void UIMenu::OnEnable() {
    FireUIOpenedMenu();
}

void UIMenu::OnDisable() {
    FireUIClosedMenu();
    // Forgotten on closing, so the next opening starts from the default object.
    _lastSelectedObject = nullptr;
}

}  // namespace UI
