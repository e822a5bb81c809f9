#pragma once

#include "game/Platforms/AchievementsBase.h"

namespace Platforms::GOG {

/// Passes achievements on to GOG Galaxy, which knows them by the game's own keys.
class GOGAchievements : public NoPlatform::AchievementsBase {
public:
    /// Asks for the user's stats and achievements.
    GOGAchievements();

    /// Whether that request could be sent.
    bool GOGRetrieved() const { return _retrieved; }

    Records GetCurrentAchievements() override;
    Records GetCurrentDemoAchievements() override;
    void UnlockAchievement(const std::string& platformKey) override;
    void ClearAllAchievements() override;

private:
    Records UnlockMissing(Records records);

    bool _retrieved = true;
};

}  // namespace Platforms::GOG
