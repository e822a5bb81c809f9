/*
 * Keeps the platform of the run in global storage, outside any component. The first holder to be
 * created puts the Google Play platform there, unless Hold was called before it.
 */
#include "game/Platforms/PlatformHolder.h"

#include <stdexcept>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "game/Platforms/GooglePlay/GooglePlayPlatform.h"

namespace Platforms {
namespace {

struct Shared {
    std::unique_ptr<NoPlatform::BasePlatform> _currentPlatform;
};

std::unique_ptr<NoPlatform::BasePlatform>& CurrentPlatform() {
    return Engine::Global<Shared>()._currentPlatform;
}

}  // namespace

NoPlatform::BasePlatform& PlatformHolder::Current() {
    if (!CurrentPlatform()) throw std::logic_error("No scene has held a PlatformHolder yet");
    return *CurrentPlatform();
}

void PlatformHolder::Hold(std::unique_ptr<NoPlatform::BasePlatform> platform) {
    CurrentPlatform() = std::move(platform);
    // Storing comes first, since Current throws while nothing is held; a null platform therefore
    // ends in that exception here.
    Current().InitializeAchievementService();
}

void PlatformHolder::OnCreate() {
    if (CurrentPlatform()) return;
    Engine::Log::Info("PlatformHolder AWAKE");
    Hold(std::make_unique<MobilePlatforms::GooglePlay::GooglePlayPlatform>());
}

}  // namespace Platforms
