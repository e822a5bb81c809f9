#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Object.h"

namespace Engine {

class Camera;
class Component;
class SceneObject;

/// Turns a pointer's movements and presses into calls on the listeners under it.
class UIPointer {
public:
    /// In screen pixels; none while there is nothing to point with.
    void MoveTo(std::optional<Vector2> screenPoint);
    void Press();
    /// Does nothing unless it is down.
    void Release();
    void Scroll(Vector2 notches);

    /// Whether it is over the object or one of its descendants.
    bool IsOver(const SceneObject& object) const;
    bool IsOverInterface() const { return !_hovered.empty(); }
    const SceneObject* Pressed() const { return _pressed.Get(); }
    /// As the camera of the canvas last pressed sees it.
    Vector2 WorldPosition() const;

private:
    void Hover(SceneObject* hit);
    void Drag();
    SceneObject* Hit() const;

    Vector2 _position;
    Ref<Camera> _hoverCamera;
    /// What is hit, then its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
    std::vector<Ref<SceneObject>> _hoveredBefore;
    Ref<Camera> _pressCamera;
    Ref<SceneObject> _pressed;
    Ref<Component> _dragged;
    Vector2 _dragFrom;
    bool _isDragging = false;
};

}  // namespace Engine
