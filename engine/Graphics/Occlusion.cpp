/*
 * Walks the quads from front to back with a mask of the tiles that solid colour already covers. A
 * quad wholly behind that mask is dropped, a small or leaning one is kept whole, and a larger
 * upright one is cut into blocks of the tiles where it shows something.
 */
#include "engine/Graphics/Occlusion.h"

#include <algorithm>

#include "engine/Graphics/Texture.h"

namespace Engine {
namespace {

/// Cutting up a quad of fewer tiles costs more than it saves.
constexpr int FewestTilesToCut = 24;

/// The tiles in which an upright quad shows something. Those that it fills with solid colour join `hidden`.
TileMask FindShownTiles(const ScreenQuad& quad, const TileGrid& grid, TileMask& hidden) {
    const TileBlock block = grid.Under(quad);
    const Rect box{quad.Min(), quad.Max()};
    TileMask shown;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            const TileBlock tile{column, row, column, row};
            if (hidden.HasAny(tile)) continue;

            const ScreenQuad part = quad.Within(grid.Min(tile), grid.Max(tile));
            const Coverage::Kind kind =
                quad.state.texture->GetCoverage().Between(part.uvFrom.x, part.uvFrom.y, part.uvTo.x, part.uvTo.y);
            // A solid tile may join both masks: it is shown for this quad and hidden for the ones
            // behind it.
            if (kind != Coverage::Kind::Empty) shown.Add(tile);

            // A tile on the quad's edge is covered only in part, so it must not hide what lies
            // behind, however solid the texture is there.
            const bool fillsTile = box.Contains(grid.Min(tile)) && box.Contains(grid.Max(tile));
            if (kind == Coverage::Kind::Solid && fillsTile && quad.tint.IsOpaque()) hidden.Add(tile);
        }
    }
    return shown;
}

}  // namespace

void KeepVisibleParts(std::span<const ScreenQuad> quads, const TileGrid& grid, std::vector<ScreenQuad>& visible) {
    visible.clear();
    TileMask hidden;
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const TileBlock block = grid.Under(*quad);
        if (hidden.HasAll(block)) continue;
        // A quad kept whole adds nothing to `hidden`, even if it is opaque.
        if (block.Count() < FewestTilesToCut || !quad->IsUpright()) {
            visible.push_back(*quad);
            continue;
        }
        TileMask shown = FindShownTiles(*quad, grid, hidden);
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            while (shown.HasAnyInRow(row)) {
                const TileBlock piece = shown.TakeBlock(row);
                visible.push_back(quad->Within(grid.Min(piece), grid.Max(piece)));
            }
        }
    }
    // They were gathered front to back, but blending needs the furthest first.
    std::ranges::reverse(visible);
}

}  // namespace Engine
