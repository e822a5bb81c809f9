#pragma once

#include <span>
#include <vector>

#include "engine/Graphics/TileMask.h"

namespace Engine {

/// Gathers quads into as few draw calls as it can. A quad may join an earlier call when nothing drawn in between
/// overlaps it, so the picture is the same as if each were drawn in turn.
class Batcher {
public:
    struct Batch {
        DrawState state;
        TileMask tiles;
        int first = 0;  ///< Where its quads begin in `Quads()`.
        int count = 0;
    };

    void Arrange(std::span<const ScreenQuad> quads, const TileGrid& grid);

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const ScreenQuad> Quads() const { return _quads; }

private:
    int BatchFor(const DrawState& state, const TileBlock& block);

    std::vector<Batch> _batches;
    std::vector<int> _batchOfQuad;
    std::vector<ScreenQuad> _quads;
};

}  // namespace Engine
