#pragma once

#include "engine/Core/Signal.h"
#include "engine/System/PlayGamesClient.h"
#include "game/Platforms/AchievementsBase.h"

namespace Platforms::MobilePlatforms::GooglePlay {

/// Keeps the local achievements and the player's on the service in step.
class GooglePlayAchievements : public NoPlatform::AchievementsBase {
public:
    /// Both are empty for what the table lacks.
    static std::string AchievementIDToPlatformID(std::string_view key);
    static std::string PlatformIDToAchievementID(std::string_view platformId);

    /// Reads the local list and, while signed in, merges it with the service's in both directions.
    void Initialize();

    Records GetCurrentAchievements() override { return _achievementDatas; }
    void UnlockAchievement(const std::string& platformKey) override;

    Engine::Signal<> Initialized;

private:
    using StoreAchievements = std::vector<Engine::StoreAchievement>;

    void AchievementsLoaded(const StoreAchievements& achievements);
    void TakeCompletionsFrom(const StoreAchievements& achievements);
    void ReportCompletionsMissingFrom(const StoreAchievements& achievements);
    /// A report that fails is made again by the merge of the next start.
    static void AchievementReported(bool /*success*/) {}

    Records _achievementDatas;
};

}  // namespace Platforms::MobilePlatforms::GooglePlay
