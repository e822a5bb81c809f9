#pragma once

#include <string>

namespace Platforms {

/// What the stores issued for the game, as cmake/BuildSettings.cmake was told; reached as `Global<BuildSettings>()`.
struct BuildSettings {
    BuildSettings();

    /// "KEY=identifier" pairs with commas between them.
    std::string playAchievementIds;
    std::string galaxyClientId;
    /// Never log this.
    std::string galaxyClientSecret;
    std::string spreadsheetEndpoint;
    std::string storePageLink;
};

}  // namespace Platforms
