/*
 * Connects the Galaxy client's signals to the platform. Each listener registers itself in its
 * constructor, so it has to exist before the request whose answer it awaits. A sign-in answer
 * leads to GOGPlatform::StartAchievements, whose GOGAchievements then requests the stats; that
 * second answer ends in StatsAndAchievementsRetrieved.
 */
#include "game/Platforms/GOG/Listeners.h"

#include "engine/Core/Log.h"
#include "game/Platforms/GOG/GOGPlatform.h"
#include "game/Platforms/GOG/GogGalaxyManager.h"
#include "game/Platforms/PlatformHolder.h"

namespace Platforms::GOG {
namespace {

namespace Log = Engine::Log;

void StartAchievements() {
    // Does nothing when the current platform is not the GOG one.
    if (auto* platform = dynamic_cast<GOGPlatform*>(&PlatformHolder::Current())) platform->StartAchievements();
}

}  // namespace

AuthenticationListener::AuthenticationListener() {
    Engine::GalaxyClient& client = GogGalaxyManager::Client();
    client.AuthSucceeded.Register(this, &AuthenticationListener::OnAuthSuccess);
    client.AuthFailed.Register(this, &AuthenticationListener::OnAuthFailure);
    client.AuthLost.Register(this, &AuthenticationListener::OnAuthLost);
}

void AuthenticationListener::OnAuthSuccess() {
    Log::Info("Successfully signed in as user: {0}", GogGalaxyManager::Client().UserId());
    StartAchievements();
}

void AuthenticationListener::OnAuthFailure(Engine::GalaxyFailure reason) {
    Log::Warning("Failed to sign in for reason {0}", NameOf(reason));
    // Achievements start without a sign-in too, because the local records must stay available to
    // the game.
    StartAchievements();
}

void AuthenticationListener::OnAuthLost() {
    // The achievement service stays in place; its calls to the store log their own failures.
    Log::Warning("Authorization lost");
}

UserStatsAndAchievementsRetrieveListener::UserStatsAndAchievementsRetrieveListener() {
    Engine::GalaxyClient& client = GogGalaxyManager::Client();
    client.StatsRetrieved.Register(this, &UserStatsAndAchievementsRetrieveListener::OnSuccess);
    client.StatsFailed.Register(this, &UserStatsAndAchievementsRetrieveListener::OnFailure);
}

void UserStatsAndAchievementsRetrieveListener::OnSuccess() {
    Log::Info("OnUserStatsAndAchievementsStoreSuccess");
    StatsAndAchievementsRetrieved.Fire();
}

// Also called directly by GOGPlatform when the request could not be sent, so whoever waits for the
// signal is released in that case as well.
void UserStatsAndAchievementsRetrieveListener::OnFailure(Engine::GalaxyFailure reason) {
    Log::Warning("OnUserStatsAndAchievementsStoreFailure: {0}", NameOf(reason));
    StatsAndAchievementsRetrieved.Fire();
}

}  // namespace Platforms::GOG
