#pragma once

#include "engine/Scene/SceneObject.h"
#include "game/Events/Events.h"

namespace UI {

/// A screen or popup that announces when it opens and closes, and remembers where its focus was.
class UIMenu : public Engine::Component {
public:
    /// The focus moved inside the menu, or was given back to it.
    Engine::Signal<Engine::SceneObject*> NewObjectSelected;

    void Describe(Engine::Fields& fields) override;

    void FireUIOpenedMenu();
    void FireUIClosedMenu();

    /// Ignored while the menu is closed.
    void SetLastSelectedObject(Engine::SceneObject* obj);
    /// Focuses the remembered element, else the default one, unless a real pointer is in use.
    void SelectButton();
    void ChangeDefaultObject(Engine::SceneObject* newDefault);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::SceneObject> _defaultObject;
    Engine::Ref<Engine::SceneObject> _lastSelectedObject;

private:
    Engine::Ref<Events::UIMenuEvent> _uiMenuOpened;
    Engine::Ref<Events::UIMenuEvent> _uiMenuClosed;
    bool _opened = false;
};

}  // namespace UI
