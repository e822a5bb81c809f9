/*
 * Tells the type registry which graphics types there are. Sprites come with a loader of their own,
 * `Sprite::Load`, which finds them by name; the others are added by type alone.
 */
#include "engine/Graphics/Types.h"

#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/RendererData.h"
#include "engine/Graphics/SortingGroup.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Graphics/Volume.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.AddLoader<Sprite>(&Sprite::Load);
    types.Add<Camera>();
    types.Add<Material>();
    types.Add<RendererData>();
    types.Add<SortingGroup>();
    types.Add<SpriteRenderer>();
    types.Add<Volume>();
}

}  // namespace Engine
