#pragma once

#include <span>
#include <vector>

#include "engine/Graphics/TileMask.h"

namespace Engine {

/// Fills `visible` with `quads`, still back to front, less their empty parts and the parts behind solid ones.
/// Layered scenery covers the screen four or five times over, and without a graphics card every pixel counts.
void KeepVisibleParts(std::span<const ScreenQuad> quads, const TileGrid& grid, std::vector<ScreenQuad>& visible);

}  // namespace Engine
