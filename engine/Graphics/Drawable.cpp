/*
 * Decides whether a camera sees a drawable by its owner's layer.
 */
#include "engine/Graphics/Drawable.h"

#include "engine/Graphics/Camera.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask().Includes(Owner().Layer());
}

}  // namespace Engine
