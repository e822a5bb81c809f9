/*
 * Adds the blur component, the renderer features and the volume component to the registry. The
 * render passes are not registered, since their features build them, and the texture scaler is
 * just free functions.
 */
#include "game/Rendering/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "game/Rendering/BlurRenderer.h"
#include "game/Rendering/DisplacementRenderPassFeature.h"
#include "game/Rendering/MaterialRenderPassFeature.h"
#include "game/Rendering/NewPostProcessEffectRendererFeature.h"
#include "game/Rendering/NewPostProcessEffectVolumeComponent.h"

namespace Rendering {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<BlurRenderer>();
    types.Add<DisplacementRenderPassFeature>();
    types.Add<MaterialRenderPassFeature>();
    types.Add<NewPostProcessEffectRendererFeature>();
    types.Add<NewPostProcessEffectVolumeComponent>();
}

}  // namespace Rendering
