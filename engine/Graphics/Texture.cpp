/*
 * Keeps a picture in an OpenGL texture, together with a record of its coverage. Both constructors
 * and `SetPixels` go through `Allocate`, which sets the size and fresh storage, before `Write`
 * fills in pixels. Without graphics the handle stays 0, and then only the size is kept.
 */
#include "engine/Graphics/Texture.h"

#include <GLES3/gl3.h>

#include "engine/System/Screen.h"

namespace Engine {

Texture::Texture(int width, int height) {
    if (Screen::HasGraphics()) glGenTextures(1, &_handle);
    Allocate(width, height);
}

Texture::Texture(const Bitmap& picture) : Texture(picture.Width(), picture.Height()) {
    Write(picture, 0, 0);
}

Texture::~Texture() {
    if (_handle != 0) glDeleteTextures(1, &_handle);
}

void Texture::SetPixels(const Bitmap& picture) {
    Allocate(picture.Width(), picture.Height());
    Write(picture, 0, 0);
}

void Texture::Write(const Bitmap& picture, int x, int y) {
    if (_handle == 0) return;
    _coverage.Record(picture, x, y);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Pixels().data());
}

void Texture::Bind() const {
    // The filter is set at each bind, so a new mode takes effect the next time the texture is
    // bound.
    const GLint filter = _filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::Allocate(int width, int height) {
    // An empty picture still gets a texture of one pixel, so the size is never zero.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    if (_handle == 0) return;
    // New storage has undefined pixels, so what was recorded about the old ones must go.
    _coverage = Coverage(_width, _height);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Engine
