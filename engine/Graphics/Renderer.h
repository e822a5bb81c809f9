#pragma once

#include <memory>

#include "engine/Graphics/Bitmap.h"

namespace Engine {
class Texture;
}

/// Draws the world through its cameras.
namespace Engine::Renderer {

/// The drawing step of a frame. It does nothing while suspended, or when the screen has no graphics.
void DrawFrame();

/// Stops drawing frames that nobody would see, as in a minimised window.
void SetSuspended(bool suspended);

/// Draws the world as it stands, even while suspended, and reads part of it back. Blank without graphics.
Bitmap ReadScreen(const PixelRect& area);
/// The same into a texture.
std::unique_ptr<Texture> CopyScreen(const PixelRect& area);

/// How many draw calls the last drawn frame took.
int DrawCallCount();

}  // namespace Engine::Renderer
