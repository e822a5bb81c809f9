#pragma once

#include "engine/System/GalaxyClient.h"

namespace Platforms::GOG {

/// Hears how the sign-in went, and starts the platform's achievements either way.
class AuthenticationListener : public Engine::Object {
public:
    AuthenticationListener();

private:
    void OnAuthSuccess();
    void OnAuthFailure(Engine::GalaxyFailure reason);
    void OnAuthLost();
};

/// Hears the answer to the request for the user's stats and achievements.
class UserStatsAndAchievementsRetrieveListener : public Engine::Object {
public:
    UserStatsAndAchievementsRetrieveListener();

    void OnSuccess();
    void OnFailure(Engine::GalaxyFailure reason);

    /// Fires whatever the outcome.
    Engine::Signal<> StatsAndAchievementsRetrieved;
};

}  // namespace Platforms::GOG
