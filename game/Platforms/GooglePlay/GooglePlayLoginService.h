#pragma once

#include "engine/Core/Signal.h"
#include "engine/System/PlayGamesClient.h"

namespace Platforms::MobilePlatforms::GooglePlay {

/// Signs the player in: silently, and if that is cancelled or breaks down, once by asking.
class GooglePlayLoginService {
public:
    static Engine::PlayGamesClient& Client();
    static bool IsLoggedIn() { return Client().IsAuthenticated(); }
    /// Fires whatever the outcome.
    static Engine::Signal<>& LoginFinished();

    static void Initialize();

private:
    static void ProcessAuthentication(Engine::SignInStatus status);
    static void FinishLogin(Engine::SignInStatus status);
};

}  // namespace Platforms::MobilePlatforms::GooglePlay
