/*
 * Draws a texture into an off-screen target of the wanted size and reads the pixels back. `Scale`
 * writes them into the same texture, `Scaled` into a new one drawn without a material.
 */
#include "game/Rendering/GPUTextureScaler.h"

#include "engine/Graphics/Material.h"
#include "engine/Graphics/RenderTarget.h"

namespace Rendering::GPUTextureScaler {

using namespace Engine;

namespace {

Bitmap Redraw(Texture& source, int width, int height, const Material* material, FilterMode filterMode) {
    // The mode stays set on the source after the call.
    source.SetFilterMode(filterMode);
    auto result = std::make_unique<RenderTarget>(width, height);
    result->Blit(source, material);
    // The draw above was the first pass, so a material with 3 passes runs this loop twice. Each
    // round needs a fresh target, since it reads the previous one.
    for (int pass = 1; material != nullptr && pass < material->PassCount(); ++pass) {
        auto next = std::make_unique<RenderTarget>(width, height);
        next->Blit(*result, material, pass);
        result = std::move(next);
    }
    return result->ReadPixels();
}

}  // namespace

void Scale(Texture& texture, int width, int height, const Material* material, FilterMode filterMode) {
    texture.SetPixels(Redraw(texture, width, height, material, filterMode));
}

std::unique_ptr<Texture> Scaled(Texture& texture, int width, int height, FilterMode filterMode) {
    return std::make_unique<Texture>(Redraw(texture, width, height, nullptr, filterMode));
}

}  // namespace Rendering::GPUTextureScaler
