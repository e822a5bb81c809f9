#pragma once

#include "engine/Graphics/SortedComponent.h"

namespace Engine {

class Camera;
class DrawList;

/// Anything that is seen: a sprite, a label, a cloud of particles, a whole canvas.
class Drawable : public SortedComponent {
public:
    /// By default, when the camera's culling mask includes the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Submits its picture, back to front, in world space. Called for each camera that sees it, in drawn frames only.
    virtual void Draw(DrawList& list) const = 0;
};

}  // namespace Engine
