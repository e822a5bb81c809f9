/*
 * Chains the start-up steps of Google Play: login, achievements, then the cloud save. Each step
 * registers for the next one's signal before starting it, so an immediate answer is not missed. A
 * failed login skips the cloud save but still reaches FinishInitializion.
 */
#include "game/Platforms/GooglePlay/GooglePlayPlatform.h"

#include "game/Platforms/GooglePlay/GooglePlayAchievements.h"
#include "game/Platforms/GooglePlay/GooglePlayLoginService.h"
#include "game/Platforms/GooglePlay/GooglePlaySaveService.h"

namespace Platforms::MobilePlatforms::GooglePlay {

void GooglePlayPlatform::InitializeAchievementService() {
    BaseMobilePlatform::InitializeAchievementService();
    // Has to follow the base call, which ends in FinishInitializion and so sets the flag to true.
    _initialized = false;
    _achievementsBase = std::make_unique<GooglePlayAchievements>();
    GooglePlayLoginService::LoginFinished().Register(this, &GooglePlayPlatform::GooglePlayLoginServiceOnLoginFinished);
    GooglePlayLoginService::Initialize();
}

void GooglePlayPlatform::GooglePlayLoginServiceOnLoginFinished() {
    // The cast holds because InitializeAchievementService stores this type before it registers the
    // handler.
    auto& achievements = static_cast<GooglePlayAchievements&>(*_achievementsBase);
    achievements.Initialized.Register(this, &GooglePlayPlatform::AchievementsInitialized);
    achievements.Initialize();
}

void GooglePlayPlatform::AchievementsInitialized() {
    if (!GooglePlayLoginService::IsLoggedIn()) return FinishInitializion();
    GooglePlaySaveService::Get().Initialized.Register(this, &GooglePlayPlatform::SaveServiceInitialized);
    GooglePlaySaveService::Get().Initialize();
}

void GooglePlayPlatform::SaveServiceInitialized() {
    FinishInitializion();
}

}  // namespace Platforms::MobilePlatforms::GooglePlay
