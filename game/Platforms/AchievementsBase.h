#pragma once

#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "game/Platforms/AchievementData.h"

namespace Achievements {
class AchievementConfig;
class AchievementStat;
}  // namespace Achievements

namespace Platforms::NoPlatform {

/// A platform's achievement service. By itself it keeps the achievements in the local file and tells no store.
class AchievementsBase : public Engine::Object {
public:
    using Records = std::vector<AchievementData>;
    using Definitions = std::vector<Engine::Ref<Achievements::AchievementConfig>>;

    virtual Records GetCurrentAchievements();
    virtual Records GetCurrentDemoAchievements();
    virtual bool SaveCurrentAchievements(const Definitions& achievementConfig);
    virtual bool HasAchievements() const { return true; }
    virtual void UnlockAchievement(const std::string& /*platformKey*/) {}
    virtual void ClearAllAchievements() {}

private:
    static AchievementData Map(const Achievements::AchievementConfig& config);
    static std::optional<StatData> MapStat(const Achievements::AchievementStat* stat);
};

/// The service of a platform that has no achievements.
class NoAchievementsPlatform : public AchievementsBase {
public:
    Records GetCurrentAchievements() override { return {}; }
    bool SaveCurrentAchievements(const Definitions& /*achievementConfig*/) override { return true; }
    bool HasAchievements() const override { return false; }
};

}  // namespace Platforms::NoPlatform
