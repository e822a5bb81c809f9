/*
 * Draws batched quads and full-surface passes with OpenGL, through one vertex buffer that each
 * draw refills. The constructor binds the buffer and describes its layout, and Draw and Blit rely
 * on that state staying in place. Both upload their vertices, select the surface, choose a shader
 * by name and set blending before they draw. The constructor needs a current OpenGL context.
 */
#include "engine/Graphics/Gpu.h"

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/Graphics/Batcher.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/Texture.h"
#include "engine/System/Screen.h"

namespace Engine {
namespace {

constexpr const char* PlainShader = "sprite";
constexpr int VerticesPerQuad = 6;

void Select(const Surface& surface) {
    const auto [x, y, width, height] = surface.area;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(x, y, width, height);
    // glClear ignores the viewport and obeys the scissor, so without it Clear would wipe the whole
    // framebuffer.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

}  // namespace

Gpu::Gpu() {
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(location, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    // Bytes are normalised on the way to the shader, so 255 arrives as 1.
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    // Colours are already multiplied by their alpha, so they are added whole: at alpha 0.2, 0.8 of
    // what lies beneath remains.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &_vertexBuffer);
}

void Gpu::Clear(const Surface& surface, Color color) {
    Select(surface);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ReleaseDeletedTextures() {
    // A driver holds on to whatever the last frame used until it is given more work, however little.
    Clear({0, {0, 0, 1, 1}}, {0, 0, 0});
    // Waits until the driver has carried out the clear and all commands before it.
    glFinish();
}

Bitmap Gpu::Read(const Surface& surface) {
    const auto [x, y, width, height] = surface.area;
    Bitmap picture(width, height);
    if (!Screen::HasGraphics()) return picture;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(x, y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void Gpu::Draw(const Batcher& batcher, const Surface& surface) {
    if (batcher.Quads().empty()) return;
    _vertices.clear();
    for (const ScreenQuad& quad : batcher.Quads()) AddCorners(quad, surface.area.ToRect().Size());
    // All quads go up at once, and each batch then draws its own range: first 2 and count 3 mean
    // 18 vertices from vertex 12.
    UploadVertices();

    Select(surface);
    Use(PlainShader);
    glEnable(GL_BLEND);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const PixelRect& scissor = batch.state.scissor;
        // A batch's scissor counts from the surface's corner, but OpenGL counts from the
        // framebuffer's.
        glScissor(surface.area.x + scissor.x, surface.area.y + scissor.y, scissor.width, scissor.height);
        batch.state.texture->Bind();
        glDrawArrays(GL_TRIANGLES, batch.first * VerticesPerQuad, batch.count * VerticesPerQuad);
        ++_drawCalls;
    }
}

void Gpu::Blit(const Texture& source, const Surface& surface, const Material* material, int pass,
               const PropertyBlock* overrides) {
    // One triangle that overhangs the surface has no diagonal seam to shade twice.
    constexpr Pixel White{255, 255, 255, 255};
    // Positions run from -1 to 3 while only -1 to 1 is visible. Texture coordinates run from 0 to
    // 2 alongside, so exactly 0 to 1 falls on the surface.
    _vertices = {{{-1, -1}, {0, 0}, White}, {{3, -1}, {2, 0}, White}, {{-1, 3}, {0, 2}, White}};
    UploadVertices();

    Select(surface);
    const Shader& shader = Use(material != nullptr ? material->ShaderOf(pass) : PlainShader);
    if (material != nullptr) shader.Apply(material->Properties());
    // Applied after the material's properties, so that these values are the ones left in force.
    if (overrides != nullptr) shader.Apply(*overrides);
    // The source replaces what is there; Draw turns blending on again for itself.
    glDisable(GL_BLEND);
    source.Bind();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++_drawCalls;
}

int Gpu::TakeDrawCallCount() {
    return std::exchange(_drawCalls, 0);
}

const Shader& Gpu::Use(const std::string& shaderName) {
    // Builds a shader only the first time its name is used. Map entries do not move, so the
    // returned reference outlasts later insertions.
    const Shader& shader = _shaders.try_emplace(shaderName, shaderName).first->second;
    shader.Use();
    return shader;
}

void Gpu::AddCorners(const ScreenQuad& quad, Vector2 surfaceSize) {
    constexpr std::array<Vector2, VerticesPerQuad> Corners{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
    for (const Vector2 corner : Corners) {
        const Vector2 pixel = quad.origin + quad.right * corner.x + quad.up * corner.y;
        const Vector2 uv = quad.uvFrom + (quad.uvTo - quad.uvFrom) * corner;
        // Maps pixels to OpenGL's range of -1 to 1: on a surface 800 wide, pixel 600 becomes 0.5.
        _vertices.push_back({pixel / surfaceSize * 2 - Vector2{1, 1}, uv, quad.tint});
    }
}

void Gpu::UploadVertices() const {
    // Replaces the buffer's whole store, so the number of vertices may differ from one draw to the
    // next.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
}

}  // namespace Engine
