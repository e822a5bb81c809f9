/*
 * Passes the texture to the draw list with the local rectangle and the owner's world transform.
 */
#include "engine/Widgets/RawImage.h"

#include "engine/Graphics/DrawList.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

void RawImage::Draw(DrawList& list, Color color) const {
    if (_texture) list.DrawTexture(*_texture, Rectangle().LocalRect(), Owner().LocalToWorld(), color);
}

}  // namespace Engine
