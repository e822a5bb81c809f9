/*
 * Counts how often achievements announce themselves, through a listener that Watch registers on
 * the asset, and checks the count against what was loaded and done before.
 */
#include <gmock/gmock.h>

#include "game/Achievements/AchievementConfig.h"
#include "tests/Fixtures/GameApp.h"

namespace Achievements {
namespace {

class Earning : public testing::Test {
protected:
    AchievementConfig& Watch(const std::string& name) {
        auto& achievement = Engine::GetAsset<AchievementConfig>("achievements/" + name);
        achievement.AchievementUpdated.Register(&app, [this](AchievementConfig&) { ++earned; });
        return achievement;
    }

    // Declared before app and so destroyed after it, which keeps the counter alive for as long as
    // the listeners can be called.
    int earned = 0;
    Testing::GameApp app;
};

TEST_F(Earning, ADeedCountsOnceAndNotAtAllIfTheSaveHasIt) {
    Watch("duck").Initialize(true, std::nullopt);
    AchievementConfig& ball = Watch("ball");
    ball.Initialize(false, std::nullopt);
    ball.Initialize(true, std::nullopt);
    // Fetched without Watch, which would register a second listener and count an announcement
    // twice.
    Engine::GetAsset<AchievementConfig>("achievements/duck").MarkAsComplete();
    ball.MarkAsComplete();
    ball.MarkAsComplete();
    EXPECT_EQ(earned, 1);
}

TEST_F(Earning, ACounterEarnsAtEveryCountFromItsMaximumOnAndRecordsNothing) {
    AchievementConfig& town = Watch("heatherby-completed");
    town.Initialize(false, Platforms::NoPlatform::StatData{.Value = 4});
    // The totals add up over the loop: going from the loaded 4 down to 3 earns nothing, then each
    // step up earns once more.
    for (const auto& [count, total] : {std::pair{3, 0}, {4, 1}, {5, 2}, {6, 3}}) {
        town.Stat()->SetValue(count);
        EXPECT_EQ(earned, total) << count;
    }
    EXPECT_FALSE(town.Completed());
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::EndsWith("TOO BIG 5")));
}

}  // namespace
}  // namespace Achievements
