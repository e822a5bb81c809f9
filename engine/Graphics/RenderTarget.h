#pragma once

#include "engine/Graphics/Gpu.h"
#include "engine/Graphics/Texture.h"

namespace Engine {

/// A texture that can be drawn into.
class RenderTarget final : public Texture {
public:
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    /// Replaces its picture with all of `source`, drawn through one pass of a material, or plainly without one.
    void Blit(const Texture& source, const Material* material = nullptr, int pass = 0);
    Bitmap ReadPixels() const;

    Surface GetSurface() const { return {_framebuffer, {0, 0, Width(), Height()}}; }

private:
    unsigned _framebuffer = 0;
};

}  // namespace Engine
