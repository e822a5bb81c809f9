/*
 * Finds room for a block on the current platform, repacking what stands there if needed. After a
 * direct try fails, the standing blocks are lifted and placed again one by one; if the lot does
 * not fit, they go back to their saved cells.
 */
#include "game/Blocks/SidewalkGridLocator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Blocks/ObjectParent.h"

namespace Blocks {
namespace {

using Places = std::vector<std::pair<ObjectParent*, OccupiedInfo>>;

Places LiftEverything(const GridParent& platform) {
    Places places;
    for (const FloorTile* tile : platform.Owner().GetComponentsInChildren<FloorTile>()) {
        ObjectParent* block = tile->ObjectParentIn();
        if (!block) continue;
        // The place is copied before the lift, since EmptyTiles resets it.
        places.emplace_back(block, *block->GetOccupiedInfo());
        block->EmptyTiles(false, false);
    }
    return places;
}

bool Place(GridParent& platform, ObjectParent& block) {
    platform.Fill(block);
    return block.GetOccupiedInfo().has_value();
}

}  // namespace

void SidewalkGridLocator::TryToPlaceObject(ObjectParent& selectedObject) const {
    if (!_gridParent || Place(*_gridParent, selectedObject)) return;

    const Places strewn = LiftEverything(*_gridParent);
    const auto movesUp = [this](const auto& entry) { return Place(*_gridParent, *entry.first); };
    if (std::ranges::all_of(strewn, movesUp) && Place(*_gridParent, selectedObject)) return;

    // A failed repack may have left some blocks on new cells, which must be free before the old
    // places are restored.
    LiftEverything(*_gridParent);
    for (const auto& [block, place] : strewn)
        block->SetGrid(*_gridParent, *place.MainTile, place.FloorTiles, false, false);
}

}  // namespace Blocks
