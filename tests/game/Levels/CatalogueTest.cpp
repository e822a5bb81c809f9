/*
 * Plays through the level catalogue and checks scores, unlocking and what a saved record restores.
 * The fixture initialises the catalogue and loads a LevelEnded component, so a finished run goes
 * from the selected level and the end event into the level's data. Tests then ask the catalogue,
 * the flags, the achievements or the save file for the outcome.
 */
#include <gmock/gmock.h>

#include "game/Achievements/AchievementConfig.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Levels/SelectedLevel.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using namespace Testing;
using Engine::GetAsset;
using Levels::LevelState;
using Levels::SaveData::LevelProgress;
using Levels::SaveData::SaveSystem;

class Progress : public testing::Test {
protected:
    Progress() {
        Catalogue().Initialize();
        app.Load(R"(
            LevelEnded: {levelEndedEvent: events/level-ended, currentScore: variables/current-score,
                         maxScore: variables/max-score, newCityUnlocked: variables/new-city-unlocked,
                         selectedLevel: catalogue/selected-level, levelConfiguration: catalogue/current})");
    }

    // The level must be selected first, because the end of a run is credited to the selected one.
    // The maximum is 10, so a score of 10 perfects the level.
    static void Play(const std::string& level, int score) {
        GetAsset<Levels::SelectedLevel>("catalogue/selected-level").Set(Level(level));
        EndLevel(score, 10);
    }

    static bool NewCity() { return Flag("new-city-unlocked").Value(); }

    GameApp app;
};

TEST_F(Progress, ALevelKeepsTheBestRunThatStillCounts) {
    struct Case {
        int best, oldMax, score, max, kept;
        bool perfected;
    };
    // A best score counts as long as it fits under the new maximum: 12 of 14 is dropped for 8 of
    // 10, while 10 of 12 is kept and makes 10 of 10 perfect. Once perfected, a level stays so,
    // even when the maximum grows from 10 to 12.
    for (auto [best, oldMax, score, max, kept, perfected] : {Case{7, 10, 5, 10, 7, false},
                                                             {7, 10, 9, 10, 9, false},
                                                             {7, 10, 10, 10, 10, true},
                                                             {12, 14, 8, 10, 8, false},
                                                             {10, 12, 10, 10, 10, true},
                                                             {10, 10, 3, 12, 10, true}}) {
        Levels::LevelData& level = Level("saltwick-2");
        level.Reset();
        level.UpdateLevel(best, oldMax);
        level.UpdateLevel(score, max);
        EXPECT_EQ(std::pair(level.MaxScoreAchieved(), level.Perfected()), std::pair(kept, perfected))
            << best << "/" << oldMax << " then " << score << "/" << max;
    }
}

TEST_F(Progress, TheNextLevelIsTheEpilogueOnlyOnceThatIsUnlocked) {
    // City 1 has four ordinary levels and an epilogue as its fifth. After level 4 the way leads to
    // the next city until the epilogue is unlocked. Nothing follows (5, 5), and (9, 1) gives null
    // as well.
    EXPECT_EQ(Catalogue().GetNextLevelData(1, 4), &Level("saltwick-1"));
    Town("heatherby").UnlockEpilogues();
    EXPECT_EQ(Catalogue().GetNextLevelData(1, 4), &Level("heatherby-epilogue"));
    EXPECT_EQ(Catalogue().GetNextLevelDataWithoutEpilogues(1, 4), &Level("saltwick-1"));
    EXPECT_EQ(Catalogue().GetNextLevelData(1, 5), &Level("saltwick-1"));
    EXPECT_FALSE(Catalogue().GetNextLevelData(5, 5));
    EXPECT_FALSE(Catalogue().GetNextLevelData(9, 1));
}

TEST_F(Progress, FinishingOpensTheWayAndPerfectingOpensTheEpilogue) {
    Level("heatherby-1")
        .SetMidProgressData({.CurrentStop = 1, .ObjectSaveDatas = Levels::SaveData::LevelMidProgress::Objects()});
    for (const char* level : {"heatherby-1", "heatherby-2", "heatherby-3"}) Play(level, 10);
    EXPECT_FALSE(Level("heatherby-1").HasMidLevelProgress());
    EXPECT_EQ(Catalogue().LastUnlockedCityIndex(), 0);
    EXPECT_FALSE(NewCity());

    // Finishing the fourth level opens the second town at index 1, but 9 of 10 leaves one level
    // short of perfect and the epilogue locked. The replay at 10 completes the set; it opens no
    // further town, so the flag drops back to false.
    Play("heatherby-4", 9);
    EXPECT_EQ(Catalogue().LastUnlockedCityIndex(), 1);
    EXPECT_TRUE(NewCity());
    EXPECT_FALSE(Level("heatherby-epilogue").Unlocked());

    Play("heatherby-4", 10);
    EXPECT_FALSE(NewCity());
    EXPECT_TRUE(GetAsset<Achievements::AchievementConfig>("achievements/heatherby-epilogue").Completed());
    EXPECT_EQ(GetAsset<Achievements::AchievementStat>("achievements/levels-perfected").Value(), 4);
    // Index 4 is the fifth record, the epilogue, so its unlocking has already reached the file.
    EXPECT_TRUE(SaveSystem::TryLoadData<LevelProgress>(SaveSystem::ProgressFile)->LevelSaveDatas->at(4).Unlocked);
}

TEST_F(Progress, SurvivesARestartAndSkipsWhatTheCatalogueLacks) {
    Play("heatherby-1", 6);
    Town("heatherby").SetVisited(true);
    Catalogue().SetLastCityPressed(1, 2);
    LevelProgress saved = Catalogue().GetLevelProgress();
    // The unknown level goes in front, so the known ones after it show that loading carries on
    // past an entry it cannot place.
    saved.LevelSaveDatas->insert(saved.LevelSaveDatas->begin(), {.ID = 9, .CityID = 1});
    saved.VisitedCities->emplace(0, true);

    app.Restart();
    Catalogue().SetLevelProgress(saved);
    EXPECT_THAT(app.TakeErrors(),
                testing::ElementsAre("Failed loading level city id: 1 level id: 9", "Failed loading city id: 0"));
    EXPECT_EQ(Level("heatherby-1").MaxScoreAchieved(), 6);
    EXPECT_TRUE(Level("heatherby-2").IsUpdated());
    EXPECT_TRUE(Town("heatherby").Visited());
    EXPECT_EQ(Catalogue().LastLevelPressed(), 2);
}

TEST_F(Progress, ARecordWithoutAShownStateReplaysOnlyTheVeryFirstUnlock) {
    Catalogue().SetLevelProgress(
        {.LevelSaveDatas{{{.ID = 1, .CityID = 1, .Unlocked = true}, {.ID = 2, .CityID = 1, .Unlocked = true}}}});
    // The first level gets a blank old state, so its unlock still counts as news. The second one's
    // state is taken as already shown.
    EXPECT_EQ(Level("heatherby-1").OldState(), LevelState());
    EXPECT_FALSE(Level("heatherby-2").IsUpdated());
}

}  // namespace
