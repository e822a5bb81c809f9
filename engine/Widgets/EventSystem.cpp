/*
 * Turns input actions into pointer events, focus moves, submits and cancels, once per update. The
 * pointer goes first, then navigation on the selected control, then the cancel signal. `_hadFocus`
 * is noted at the end, for the next frame to tell a focus that was already there from a new one.
 * The instance enabled last is the one that `Current` returns.
 */
#include "engine/Widgets/EventSystem.h"

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Listeners.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {
namespace {

/// How far a stick must lean to move the focus.
constexpr float LeanToStep = 0.5F;
// In seconds: a direction held from 0 steps at once, again at about 0.4, then about every 0.1.
constexpr float RepeatDelay = 0.4F;
constexpr float RepeatInterval = 0.1F;

struct CurrentEventSystem {
    Ref<EventSystem> events;
};

// Reduces a lean to one axis: (0.6, -0.7) gives (0, -1), and equal parts count as vertical.
Vector2 MainDirection(Vector2 lean) {
    if (lean.Length() < LeanToStep) return {};
    if (std::abs(lean.x) > std::abs(lean.y)) return {std::copysign(1.0F, lean.x), 0};
    return {0, std::copysign(1.0F, lean.y)};
}

}  // namespace

void EventSystem::Describe(Fields& fields) {
    fields.Required("point", _point);
    fields.Required("click", _click);
    fields.Required("scroll", _scroll);
    fields.Required("navigate", _navigate);
    fields.Required("submit", _submit);
    fields.Required("cancel", _cancel);
}

int EventSystem::CreationOrder() const {
    return RectTransform::EarlyCreation;
}

EventSystem* EventSystem::Current() {
    return Global<CurrentEventSystem>().events.Get();
}

void EventSystem::Select(SceneObject* object) {
    // The new selection is stored before the object hears of it, so its handler already sees
    // itself as selected. Selecting the same object again notifies no one.
    if (std::exchange(_selected, object) != object) Notify(object, &PointerListener::OnSelect);
}

bool EventSystem::IsHeldDown(const SceneObject& object) const {
    // `_submitted` outlives the key press, so the key's own state has to be asked as well.
    return _pointer.Pressed() == &object || (_submitted == &object && _submit->IsPressed());
}

void EventSystem::OnEnable() {
    Global<CurrentEventSystem>().events = this;
}

void EventSystem::OnUpdate() {
    // Asked first: a click may open a menu, and the same key must not also confirm there.
    const bool navigates = _sendNavigationEvents && !Input::IsSoftwarePointerActive();
    UpdatePointer();
    // Taken even when navigation is off, to keep the held direction and the timer current. A stick
    // held all along then does not count as new when navigation returns.
    const Vector2 step = TakeStep();
    if (navigates) Navigate(step);
    if (_sendNavigationEvents && _cancel->WasPressedThisFrame()) Cancelled.Fire();
    _hadFocus = SelectedControl() != nullptr;
}

void EventSystem::UpdatePointer() {
    // Moving comes first so that a press lands where the pointer is now. Press and release are
    // tested separately, so a click that begins and ends within one frame still gives both, in
    // that order.
    _pointer.MoveTo(Input::HasPointer() ? std::optional(_point->Value()) : std::nullopt);
    if (_click->WasPressedThisFrame()) _pointer.Press();
    if (!_click->IsPressed()) _pointer.Release();
    _pointer.Scroll(_scroll->Value());
}

void EventSystem::Navigate(Vector2 step) {
    Selectable* control = SelectedControl();
    if (!control) {
        // With no focus, a step only brings it to the first selection and does not also move on
        // from there.
        if (step != Vector2{} && _firstSelected && _firstSelected->IsActiveInHierarchy()) Select(_firstSelected.Get());
        return;
    }
    // The key that makes the focus appear does nothing else: the player has yet to see where it is.
    if (!_hadFocus) return;
    if (_submit->WasPressedThisFrame()) {
        // Set before the call, so `IsHeldDown` already holds for the object while its control
        // responds.
        _submitted = _selected;
        control->OnSubmit();
    } else if (step != Vector2{}) {
        control->OnMove(step);
    }
}

Vector2 EventSystem::TakeStep() {
    const Vector2 direction = MainDirection(_navigate->Value());
    _timeToRepeat -= Time::UnscaledDelta();
    // Any change of direction starts afresh, including letting go, so flicking the stick twice
    // steps twice without waiting for the repeat.
    const bool isNew = std::exchange(_heldDirection, direction) != direction;
    if (!isNew && _timeToRepeat > 0) return {};
    _timeToRepeat = isNew ? RepeatDelay : RepeatInterval;
    return direction;
}

Selectable* EventSystem::SelectedControl() const {
    auto* control = _selected ? _selected->GetComponent<Selectable>() : nullptr;
    // A disabled or inactive control counts as no focus, although `_selected` still refers to its
    // object.
    return control && control->IsActiveAndEnabled() ? control : nullptr;
}

}  // namespace Engine
