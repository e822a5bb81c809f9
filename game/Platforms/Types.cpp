/*
 * Enters the platform components, the idle markers among them, in the registry that it is given.
 */
#include "game/Platforms/Types.h"

#include "game/Platforms/GOG/GogGalaxyManager.h"
#include "game/Platforms/Markers.h"
#include "game/Platforms/PlatformHolder.h"

namespace Platforms {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<GogGalaxyManager>();
    types.Add<PlatformHolder>();
    types.Add<PlayStation::DisableOnPlaystation>();
    types.Add<Steam::SteamManager>();
    types.Add<Switch::DisableOnSwitch>();
}

}  // namespace Platforms
