#pragma once

#include <memory>

#include "engine/Graphics/Texture.h"

namespace Engine {
class Material;
}

/// Redraws textures at another size on the graphics processor.
namespace Rendering::GPUTextureScaler {

/// Resizes a texture in place, through every pass of the material in turn, or plainly without one.
void Scale(Engine::Texture& texture, int width, int height, const Engine::Material* material,
           Engine::FilterMode filterMode);

/// A resized copy.
std::unique_ptr<Engine::Texture> Scaled(Engine::Texture& texture, int width, int height, Engine::FilterMode filterMode);

}  // namespace Rendering::GPUTextureScaler
