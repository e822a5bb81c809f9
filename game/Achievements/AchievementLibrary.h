#pragma once

#include <vector>

#include "game/Achievements/AchievementConfig.h"

namespace Platforms::NoPlatform {
class AchievementsBase;
}

namespace Achievements {

/// Joins every achievement to the platform: restores them once, then unlocks and saves each that is earned.
class AchievementLibrary : public Engine::Asset {
public:
    const std::vector<Engine::Ref<AchievementConfig>>& All() const { return _achievements; }

    /// Once per run.
    void LoadAchievements();
    void LoadDemoAchievements();
    void SaveCurrentAchievements();
    void ClearAllAchievements();

    void Describe(Engine::Fields& fields) override;

private:
    bool HasAchievements() const;
    void Restore(const Platforms::NoPlatform::AchievementData& record);
    void UpdateAchievements(AchievementConfig& config);

    std::vector<Engine::Ref<AchievementConfig>> _achievements;
    Engine::Ref<Platforms::NoPlatform::AchievementsBase> _achievementsBase;
};

}  // namespace Achievements
