#pragma once

#include "game/Platforms/BasePlatform.h"

namespace Platforms::MobilePlatforms::GooglePlay {

/// Signs in, merges the achievements and reads the cloud save. It is initialised when all that has ended, well or
/// badly.
class GooglePlayPlatform : public BaseMobilePlatform {
public:
    void InitializeAchievementService() override;

private:
    void GooglePlayLoginServiceOnLoginFinished();
    void AchievementsInitialized();
    void SaveServiceInitialized();
};

}  // namespace Platforms::MobilePlatforms::GooglePlay
