/*
 * Fires an animator trigger on start, then runs a routine that waits in turn for the start-up
 * frames, the platform and a fixed delay before asking for the main menu.
 */
#include "game/UI/SplashScreen.h"

#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "game/Platforms/PlatformHolder.h"
#include "game/UI/BusSceneManagement.h"
#include "game/Utils/SplashLogo.h"

namespace UI {

void SplashScreen::Describe(Engine::Fields& fields) {
    fields.Optional("timeToMainMenu", _timeToMainMenu);
    fields.Required("animator", _animator);
}

void SplashScreen::OnStart() {
    _animator->SetTrigger(OutInsta);
    StartRoutine(GoToMainMenu());
}

Engine::Routine SplashScreen::GoToMainMenu() {
    co_await Utils::SkipStartUpFrames();
    co_await Engine::Until([] { return Platforms::PlatformHolder::Current().Initialized(); });
    // Counted from the moment the platform is ready, so a slow start adds to it.
    co_await Engine::Seconds{_timeToMainMenu};
    BusSceneManagement::Instance()->LoadMainMenuFromSplash();
}

}  // namespace UI
