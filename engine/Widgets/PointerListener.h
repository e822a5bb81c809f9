#pragma once

#include "engine/Core/Math.h"

namespace Engine {

/// A component that also derives from this hears the event system while it is enabled. Entering and leaving reach
/// the object under the pointer and all its ancestors; presses reach the nearest of them that has a listener.
class PointerListener {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// On what was pressed, wherever the pointer is by then.
    virtual void OnPointerUp() {}
    /// Pressed and released on the same object.
    virtual void OnPointerClick() {}
    virtual void OnSelect() {}

protected:
    ~PointerListener() = default;
};

/// Takes the drags and wheel turns that begin on its object or on a descendant. A drag is not a click.
class DragListener {
public:
    /// Both points are in the world.
    virtual void OnDrag(Vector2 from, Vector2 to) = 0;
    virtual void OnScroll(Vector2 /*notches*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace Engine
