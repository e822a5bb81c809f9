#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Graphics/Bitmap.h"
#include "engine/Graphics/Shader.h"

namespace Engine {

class Batcher;
class Material;
class Texture;
struct ScreenQuad;

/// A place to draw: part of the window's picture (framebuffer 0) or of a render target's.
struct Surface {
    unsigned framebuffer = 0;
    PixelRect area;
};

/// Issues the drawing commands; reached as `Global<Gpu>()`, and only while the screen has graphics.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    static void Clear(const Surface& surface, Color color);
    /// Between frames: makes the driver give back the memory of deleted textures before new ones are made.
    static void ReleaseDeletedTextures();
    /// A blank picture where nothing is drawn.
    static Bitmap Read(const Surface& surface);

    /// Blends quads, whose pixels count from the surface's bottom left, over what is there.
    void Draw(const Batcher& batcher, const Surface& surface);
    /// Covers the surface with `source`, through one pass of a material or plainly. `overrides` win over the
    /// material's own properties.
    void Blit(const Texture& source, const Surface& surface, const Material* material, int pass,
              const PropertyBlock* overrides = nullptr);

    /// How many draw calls were issued since it was last asked.
    int TakeDrawCallCount();

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Pixel tint;
    };

    const Shader& Use(const std::string& shaderName);
    void AddCorners(const ScreenQuad& quad, Vector2 surfaceSize);
    void UploadVertices() const;

    std::map<std::string, Shader> _shaders;
    std::vector<Vertex> _vertices;
    unsigned _vertexBuffer = 0;
    int _drawCalls = 0;
};

}  // namespace Engine
