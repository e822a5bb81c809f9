/*
 * Gives a texture a framebuffer, so that it can be drawn into. Without a texture handle none is
 * made, and `_framebuffer` stays zero.
 */
#include "engine/Graphics/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/Core/Global.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height) : Texture(width, height) {
    if (Handle() == 0) return;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
}

RenderTarget::~RenderTarget() {
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
}

void RenderTarget::Blit(const Texture& source, const Material* material, int pass) {
    // Framebuffer zero is the window's own, so a target without one must not be drawn to.
    if (_framebuffer != 0) Global<Gpu>().Blit(source, GetSurface(), material, pass);
}

Bitmap RenderTarget::ReadPixels() const {
    return Gpu::Read(GetSurface());
}

}  // namespace Engine
