/*
 * Registers the loaders, their repository and MidGameLoader with the engine's type registry.
 */
#include "game/MidProgress/Types.h"

#include "game/MidProgress/MidGameLoader.h"
#include "game/MidProgress/MidProgressEntityLoader.h"
#include "game/MidProgress/MidProgressGridObjectLoader.h"
#include "game/MidProgress/MidProgressGridParentLoader.h"
#include "game/MidProgress/MidProgressInteractableElementLoader.h"
#include "game/MidProgress/MidProgressLoaderRepository.h"
#include "game/MidProgress/MidProgressSeatLoader.h"

namespace MidProgress {

// A new concrete loader needs its own line here to be in the registry. MidProgressLoaderBase has
// none, because it is abstract and cannot be created.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<MidGameLoader>();
    types.Add<MidProgressLoaderRepository>();
    types.Add<MidProgressSeatLoader>();
    types.Add<MidProgressEntityLoader>();
    types.Add<MidProgressGridObjectLoader>();
    types.Add<MidProgressGridParentLoader>();
    types.Add<MidProgressInteractableElementLoader>();
}

}  // namespace MidProgress
