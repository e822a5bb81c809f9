/*
 * Regroups quads by draw state without changing the picture. The first pass picks a batch for each
 * quad and counts; the second lays the batches end to end and copies the quads in, keeping their
 * order within a batch.
 */
#include "engine/Graphics/Batcher.h"

#include <utility>

namespace Engine {

void Batcher::Arrange(std::span<const ScreenQuad> quads, const TileGrid& grid) {
    _batches.clear();
    _batchOfQuad.clear();
    for (const ScreenQuad& quad : quads) {
        const TileBlock block = grid.Under(quad);
        Batch& batch = _batches[_batchOfQuad.emplace_back(BatchFor(quad.state, block))];
        batch.tiles.Add(block);
        ++batch.count;
    }

    int next = 0;
    for (Batch& batch : _batches) {
        batch.first = next;
        // Counts of 2 and 3 give starts of 0 and 2. Each count is reset to serve as the fill
        // position below, where it climbs back to its old value.
        next += std::exchange(batch.count, 0);
    }
    _quads.resize(quads.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
        Batch& batch = _batches[_batchOfQuad[i]];
        _quads[batch.first + batch.count++] = quads[i];
    }
}

int Batcher::BatchFor(const DrawState& state, const TileBlock& block) {
    // The earliest batch that will do leaves the most room for later quads to slip under the others.
    const int count = static_cast<int>(_batches.size());
    int chosen = count;
    for (int index = count - 1; index >= 0; --index) {
        // Tested before the overlap, since a quad may join a batch that it overlaps, where it is
        // drawn later, but may not move ahead of it.
        if (_batches[index].state == state) chosen = index;
        if (_batches[index].tiles.HasAny(block)) break;
    }
    if (chosen == count) _batches.emplace_back().state = state;
    return chosen;
}

}  // namespace Engine
