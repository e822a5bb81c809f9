/*
 * Turns pointer movement, presses and scrolling into calls on the objects underneath. MoveTo does
 * the hit test and stores the chain of hovered objects; Press, Release and Scroll work from that
 * chain, so they act on what the last move found. Press picks a click target and a drag target
 * separately, and Drag decides when the drag takes over from the click.
 */
#include "engine/Widgets/UIPointer.h"

#include "engine/Core/Global.h"
#include "engine/Graphics/Camera.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/Canvases.h"
#include "engine/Widgets/Listeners.h"

namespace Engine {
namespace {

/// In pixels: how far a press must travel to stop being a click on something inside what is dragged.
constexpr float DragThreshold = 10;

SceneObject* PressTarget(const SceneObject* hit) {
    const Component* listener = NearestListener<PointerListener>(hit);
    return listener ? &listener->Owner() : nullptr;
}

bool Holds(const std::vector<Ref<SceneObject>>& objects, const SceneObject* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void UIPointer::MoveTo(std::optional<Vector2> screenPoint) {
    // Leaving the screen sends the exits but keeps the press and the last position.
    if (!screenPoint) return Hover(nullptr);
    _position = *screenPoint;
    const Canvases::Hit hit = Global<Canvases>().HitTest(_position);
    if (hit.canvas) _hoverCamera = hit.canvas->GetCamera();
    Hover(hit.object);
    Drag();
}

void UIPointer::Press() {
    Release();
    _pressCamera = _hoverCamera;
    _pressed = PressTarget(Hit());
    _dragged = NearestListener<DragListener>(Hit());
    _dragFrom = _position;
    // If the click target is itself what is dragged, the drag needs no threshold and the object
    // stays pressed.
    _isDragging = _dragged && _pressed == &_dragged->Owner();
    Notify(_pressed.Get(), &PointerListener::OnPointerDown);
}

void UIPointer::Release() {
    // Cleared before the calls, so a handler that asks Pressed() already gets null.
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    _dragged = nullptr;
    if (!pressed) return;
    Notify(pressed.Get(), &PointerListener::OnPointerUp);
    if (pressed == PressTarget(Hit())) Notify(pressed.Get(), &PointerListener::OnPointerClick);
}

void UIPointer::Scroll(Vector2 notches) {
    if (notches == Vector2{}) return;
    if (auto* listener = dynamic_cast<DragListener*>(NearestListener<DragListener>(Hit()))) listener->OnScroll(notches);
}

bool UIPointer::IsOver(const SceneObject& object) const {
    return Holds(_hovered, &object);
}

Vector2 UIPointer::WorldPosition() const {
    return _pressCamera->ScreenToWorldPoint(_position);
}

void UIPointer::Hover(SceneObject* hit) {
    std::swap(_hovered, _hoveredBefore);
    _hovered.clear();
    // Innermost first, which is what lets Hit take the front. Moving between two children of one
    // parent leaves the parent in both lists, so it hears neither exit nor enter.
    for (SceneObject* object = hit; object; object = object->Parent()) _hovered.emplace_back(object);

    for (const Ref<SceneObject>& object : _hoveredBefore) {
        if (!Holds(_hovered, object.Get())) Notify(object.Get(), &PointerListener::OnPointerExit);
    }
    for (auto object = _hovered.rbegin(); object != _hovered.rend(); ++object) {
        if (!Holds(_hoveredBefore, object->Get())) Notify(object->Get(), &PointerListener::OnPointerEnter);
    }
}

void UIPointer::Drag() {
    if (!_dragged || !_dragged->IsActiveAndEnabled() || !_pressCamera || _position == _dragFrom) return;
    if (!_isDragging) {
        // Until the threshold is passed _dragFrom stays at the press, so small steps add up: two
        // moves of 4 pixels do nothing, and a third in the same direction makes 12 and starts the
        // drag.
        if (Distance(_position, _dragFrom) < DragThreshold) return;
        _isDragging = true;
        Notify(std::exchange(_pressed, nullptr).Get(), &PointerListener::OnPointerUp);
    }
    const Vector2 from = _pressCamera->ScreenToWorldPoint(std::exchange(_dragFrom, _position));
    _dragged.As<DragListener>()->OnDrag(from, WorldPosition());
}

SceneObject* UIPointer::Hit() const {
    return _hovered.empty() ? nullptr : _hovered.front().Get();
}

}  // namespace Engine
