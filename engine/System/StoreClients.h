#pragma once

#include <memory>

#include "engine/System/GalaxyClient.h"
#include "engine/System/PlayGamesClient.h"

namespace Engine {

/// The application's connections to the stores; reached as `Global<StoreClients>()`. Unless replaced, both say that
/// their service is unavailable.
struct StoreClients {
    std::shared_ptr<PlayGamesClient> playGames = std::make_shared<UnavailablePlayGamesClient>();
    std::shared_ptr<GalaxyClient> galaxy = std::make_shared<UnavailableGalaxyClient>();
};

}  // namespace Engine
