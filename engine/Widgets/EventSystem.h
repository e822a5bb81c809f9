#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/UIPointer.h"

namespace Engine {

class InputAction;
class Selectable;

/// Feeds the player's input to the widgets and knows which of them has the focus. A scene has one.
class EventSystem : public Component {
public:
    void Describe(Fields& fields) override;
    int CreationOrder() const override;

    /// None in a scene without one.
    static EventSystem* Current();

    SceneObject* Selected() const { return _selected.Get(); }
    /// Moves the focus; none clears it.
    void Select(SceneObject* object);
    /// What a step selects while nothing has the focus.
    void SetFirstSelected(SceneObject* object) { _firstSelected = object; }
    /// Whether stepping, confirming and cancelling reach the widgets.
    bool SendsNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { _sendNavigationEvents = send; }

    const UIPointer& Pointer() const { return _pointer; }
    /// Whether the pointer or the confirm key is being held on the object.
    bool IsHeldDown(const SceneObject& object) const;

    Signal<> Cancelled;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void UpdatePointer();
    void Navigate(Vector2 step);
    /// The direction in which the focus should move in this frame, or zero.
    Vector2 TakeStep();
    Selectable* SelectedControl() const;

    Ref<InputAction> _point;
    Ref<InputAction> _click;
    Ref<InputAction> _scroll;
    Ref<InputAction> _navigate;
    Ref<InputAction> _submit;
    Ref<InputAction> _cancel;

    UIPointer _pointer;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _firstSelected;
    Ref<SceneObject> _submitted;
    bool _sendNavigationEvents = true;
    bool _hadFocus = false;
    Vector2 _heldDirection;
    float _timeToRepeat = 0;
};

}  // namespace Engine
