#pragma once

#include <span>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Object.h"

namespace Engine {

class Canvas;
class SceneObject;
class Selectable;

/// Every canvas there is; reached as `Global<Canvases>()`.
class Canvases {
public:
    struct Hit {
        const Canvas* canvas = nullptr;
        SceneObject* object = nullptr;
    };

    void Add(Canvas& canvas);
    /// The step of the frame that comes just before drawing.
    void LayOut();

    /// What the pointer hits, on the canvas drawn last among those that have anything there.
    Hit HitTest(Vector2 screenPoint) const;
    /// Good until the next call.
    std::span<Selectable* const> ShownControls();

private:
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Selectable*> _controls;
};

}  // namespace Engine
