/*
 * Registers the final component and asset classes of Blocks with the engine's type registry; their
 * bases, BlockTile and TileParent, are not registered themselves.
 */
#include "game/Blocks/Types.h"

#include "game/Blocks/GridParent.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Blocks/PlaceObjectDefault.h"
#include "game/Blocks/SetStopSidewalk.h"
#include "game/Blocks/SidewalkGridLocator.h"

namespace Blocks {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<FloorTile>();
    types.Add<ObjectTile>();
    types.Add<GridParent>();
    types.Add<ObjectParent>();
    types.Add<PlaceObjectDefault>();
    types.Add<SetStopSidewalk>();
    types.Add<SidewalkGridLocator>();
}

}  // namespace Blocks
