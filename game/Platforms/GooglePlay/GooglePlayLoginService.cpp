/*
 * Runs the sign-in to Google Play and announces its end through LoginFinished. A silent attempt
 * comes first, and some of its failures lead to an interactive one. Listeners must register before
 * Initialize, as the signal carries no result and they ask IsLoggedIn for it.
 */
#include "game/Platforms/GooglePlay/GooglePlayLoginService.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/System/StoreClients.h"

namespace Platforms::MobilePlatforms::GooglePlay {
namespace {

using Engine::SignInStatus;

// Global is selected by type alone, so the wrapper gives this signal an instance of its own.
struct LoginSignals {
    Engine::Signal<> finished;
};

void LogLogin(SignInStatus status) {
    Engine::Log::Info("LOGIN {0} {1}", GooglePlayLoginService::IsLoggedIn(), NameOf(status));
}

}  // namespace

Engine::PlayGamesClient& GooglePlayLoginService::Client() {
    return *Engine::Global<Engine::StoreClients>().playGames;
}

Engine::Signal<>& GooglePlayLoginService::LoginFinished() {
    return Engine::Global<LoginSignals>().finished;
}

void GooglePlayLoginService::Initialize() {
    Client().SignInSilently(&ProcessAuthentication);
}

void GooglePlayLoginService::ProcessAuthentication(SignInStatus status) {
    LogLogin(status);
    // Other statuses, success among them, end the login without a prompt.
    if (status == SignInStatus::InternalError || status == SignInStatus::Canceled) {
        Client().SignInInteractively(&FinishLogin);
    } else {
        LoginFinished().Fire();
    }
}

// Does not look at the status to try again, so the player is asked at most once per Initialize.
void GooglePlayLoginService::FinishLogin(SignInStatus status) {
    LogLogin(status);
    LoginFinished().Fire();
}

}  // namespace Platforms::MobilePlatforms::GooglePlay
