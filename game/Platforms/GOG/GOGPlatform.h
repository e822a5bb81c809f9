#pragma once

#include <optional>

#include "game/Platforms/BasePlatform.h"
#include "game/Platforms/GOG/Listeners.h"

namespace Platforms::GOG {

/// The platform of a build for GOG Galaxy. It is ready at once; its achievements follow when the sign-in has answered.
class GOGPlatform : public NoPlatform::BasePlatform {
public:
    void InitializeAchievementService() override;
    std::string GetPlatformLanguage() const override;

    void StartAchievements();

private:
    static void SignIn();

    std::optional<AuthenticationListener> authListener;
    std::optional<UserStatsAndAchievementsRetrieveListener> StatsAndAchievementsStoreListener;
};

}  // namespace Platforms::GOG
