/*
 * Mirrors locally completed achievements to GOG Galaxy. Construction requests the user's stats,
 * and each later read of the records also unlocks what the store still lacks. Calls after
 * construction go through IfInitialized, which skips them without a running client and logs a
 * GalaxyError instead of passing it on.
 */
#include "game/Platforms/GOG/GOGAchievements.h"

#include "engine/Core/Log.h"
#include "game/Platforms/GOG/GogGalaxyManager.h"

namespace Platforms::GOG {
namespace {

namespace Log = Engine::Log;
using Engine::GalaxyClient;

/// The store's failure must not keep an achievement out of the local file.
void IfInitialized(auto call) {
    if (!GogGalaxyManager::IsInitialized()) return;
    try {
        call(GogGalaxyManager::Client());
    } catch (const Engine::GalaxyError& error) {
        Log::Warning("An achievement call failed for reason {0}", error.what());
    }
}

}  // namespace

GOGAchievements::GOGAchievements() {
    try {
        GogGalaxyManager::Client().RequestUserStatsAndAchievements();
    } catch (const Engine::GalaxyError& error) {
        Log::Warning("RequestUserStatsAndAchievements failed for reason {0}", error.what());
        // The constructor does not throw for this; GOGPlatform reads the flag and reports the
        // failure to its listener.
        _retrieved = false;
    }
}

GOGAchievements::Records GOGAchievements::GetCurrentAchievements() {
    return UnlockMissing(AchievementsBase::GetCurrentAchievements());
}

GOGAchievements::Records GOGAchievements::GetCurrentDemoAchievements() {
    return UnlockMissing(AchievementsBase::GetCurrentDemoAchievements());
}

// Changes only the store's side: the records come back as they were, even if the client is down or
// a query throws halfway.
GOGAchievements::Records GOGAchievements::UnlockMissing(Records records) {
    IfInitialized([&](const GalaxyClient& client) {
        for (const auto& record : records) {
            // UnlockAchievement catches its own store errors, so one failed unlock does not end
            // the loop.
            if (record.Completed && !client.IsAchievementUnlocked(record.Key)) UnlockAchievement(record.Key);
        }
    });
    return records;
}

void GOGAchievements::UnlockAchievement(const std::string& platformKey) {
    IfInitialized([&](GalaxyClient& client) {
        Log::Info("Unlocking achievement on gog! {0}", platformKey);
        client.SetAchievement(platformKey);
        // Setting an achievement only changes the client's state; storing sends it to the service.
        client.StoreStatsAndAchievements();
    });
}

void GOGAchievements::ClearAllAchievements() {
    IfInitialized([](GalaxyClient& client) { client.ResetStatsAndAchievements(); });
}

}  // namespace Platforms::GOG
