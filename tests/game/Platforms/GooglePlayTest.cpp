/*
 * Starts the Google Play platform against a fake service and checks how sign-in, cloud progress
 * and achievements settle with the local files. A Phone registers the service, tests then fill the
 * data folder and the service, and Start loads the platform and steps until it should be ready.
 * After that, saves made through SaveSystem are compared with both the local file and the
 * service's versions. The last tests cover the achievement table and the choice of language.
 */
#include <gmock/gmock.h>

#include "engine/Core/Format.h"
#include "engine/System/Files.h"
#include "engine/System/StoreClients.h"
#include "engine/System/SystemInfo.h"
#include "game/Achievements/AchievementLibrary.h"
#include "game/Levels/SaveData/LevelProgress.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Platforms/BuildSettings.h"
#include "game/Platforms/GooglePlay/GooglePlayAchievements.h"
#include "game/Platforms/PlatformHolder.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Support/FakePlayGames.h"

namespace {

using Achievements::AchievementConfig;
using Achievements::AchievementLibrary;
using Engine::GetAsset;
using Engine::Global;
using Levels::SaveData::LevelProgress;
using Levels::SaveData::SaveSystem;
using Platforms::PlatformHolder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Call = Testing::FakePlayGames::Call;
using enum Engine::SignInStatus;

/// Progress files are told apart by their last town.
std::string ProgressIn(int town, int time = 0) {
    // Doubled braces stand for literal ones: ProgressIn(2, 500) gives
    // {"LastCityPlayed":2,"Time":500}.
    return Engine::Format(R"({{"LastCityPlayed":{0},"Time":{1}}})", town, time);
}

struct Phone : Testing::GameApp {
    Phone() { Global<Engine::StoreClients>().playGames = service; }

    /// Answers how often the platform announced that it was ready.
    int Start() {
        int announcements = 0;
        Load("PlatformHolder: {}");
        // The platform must not be ready straight after loading, or the handler below would be
        // registered too late to count the announcement.
        EXPECT_FALSE(PlatformHolder::Current().Initialized());
        PlatformHolder::Current().HasInitialized.Register(this, [&] { ++announcements; });
        Step(20);
        // The handler refers to the local counter, so it has to go before this method returns.
        PlatformHolder::Current().HasInitialized.UnRegister(this);
        return announcements;
    }

    // Answers 0 when nothing could be loaded, which is why the tests number their towns from 1.
    // With forceFileSystem the local file is read even where a cloud copy has won.
    static int LoadTown(bool forceFileSystem = false) {
        const auto progress = SaveSystem::TryLoadData<LevelProgress>(SaveSystem::ProgressFile, forceFileSystem);
        return progress ? progress->LastCityPlayed : 0;
    }

    static bool SaveTown(int town) {
        return SaveSystem::TrySaveData(LevelProgress{.LastCityPlayed = town}, SaveSystem::ProgressFile);
    }

    // Reads the raw text past SaveSystem, so a test sees what was really written to disk.
    std::string TextOf(const std::string& file) const { return Engine::Files::Read(DataFolder().Path() + "/" + file); }

    std::shared_ptr<Testing::FakePlayGames> service = std::make_shared<Testing::FakePlayGames>();
};

// A plain GameApp is used because Phone would register a service. One frame is enough for the
// platform to give up on signing in.
TEST(GooglePlay, WithoutTheServiceTheGamePlaysSignedOut) {
    Testing::GameApp app;
    app.Load("PlatformHolder: {}");
    app.Step();
    EXPECT_TRUE(PlatformHolder::Current().Initialized());
    EXPECT_TRUE(app.HasLogged("LOGIN False Unavailable"));
}

TEST(GooglePlay, EveryBranchOfTheStartEndsInitialisedWithTheRightProgress) {
    const std::string local = ProgressIn(2);
    const std::string cloud = ProgressIn(3);
    // The local file names town 2 and the cloud town 3, so the loaded town tells which copy won.
    struct Case {
        const char* name;
        Engine::SignInStatus silent, interactive;
        std::set<Call> failing;
        std::string cloudBefore;
        int loaded;
        std::string cloudAfter;
    };
    // The interactive sign-in follows a cancel or an internal error but not Unavailable: "not
    // asked" would load town 3 if it were tried. Failing achievements do not keep the cloud
    // progress away. An empty or damaged saved game is replaced by the local file, unless the
    // upload itself fails.
    const Case cases[] = {
        {"signed in", Success, Canceled, {}, cloud, 3, cloud},
        {"asked after a cancel", Canceled, Success, {}, cloud, 3, cloud},
        {"asked in vain", InternalError, Canceled, {}, cloud, 2, cloud},
        {"not asked", Unavailable, Success, {}, cloud, 2, cloud},
        {"no achievements", Success, Success, {Call::LoadAchievements}, cloud, 3, cloud},
        {"cannot open", Success, Success, {Call::Open}, cloud, 2, cloud},
        {"cannot read", Success, Success, {Call::Read}, cloud, 2, cloud},
        {"new saved game", Success, Success, {}, "", 2, local},
        {"damaged saved game", Success, Success, {}, "{\xFF", 2, local},
        {"cannot upload", Success, Success, {Call::Commit}, "", 2, ""},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.name);
        // A new Phone for each case keeps files, service state and logged errors from leaking into
        // the next one.
        Phone phone;
        phone.DataFolder().Write("LevelProgress.data", local);
        phone.service->silentSignIn = start.silent;
        phone.service->interactiveSignIn = start.interactive;
        phone.service->failing = start.failing;
        phone.service->versions = {{start.cloudBefore, {}}};
        // Exactly one announcement is wanted, on failing branches too: none would leave listeners
        // waiting, two would run them twice.
        EXPECT_EQ(phone.Start(), 1);
        EXPECT_EQ(phone.LoadTown(), start.loaded);
        EXPECT_EQ(phone.service->versions.front().bytes, start.cloudAfter);
        // Errors are expected just where the cloud began empty or damaged. A failed sign-in, open
        // or read falls back to the local file without logging one.
        EXPECT_EQ(phone.TakeErrors().empty(), start.cloudBefore == cloud);
    }
}

TEST(GooglePlay, TheLongestPlayedCopyWinsButLaterLocalPlayIsSetAside) {
    Phone phone;
    phone.DataFolder().Write("LevelProgress.data", ProgressIn(2, 500));
    // PlayedSeconds decides between the versions: town 4 wins with 60 against 10, although its
    // Time of 300 is below the 400 of town 3 and the 500 of the local file.
    phone.service->versions = {{ProgressIn(3, 400), {.PlayedSeconds = 10}},
                               {ProgressIn(4, 300), {.PlayedSeconds = 60}}};
    phone.Start();
    EXPECT_EQ(phone.LoadTown(), 4);
    // Choosing the cloud copy leaves the local file alone at first; it is set aside by the time
    // the save below is through.
    EXPECT_EQ(phone.LoadTown(/*forceFileSystem=*/true), 2);

    phone.Run(5);
    phone.SaveTown(5);
    phone.Step(3);
    // The suffix matches the Time of 500 in the file that was set aside.
    EXPECT_EQ(phone.TextOf("LevelProgress.data.local-500"), ProgressIn(2, 500));
    const auto& [bytes, update] = phone.service->versions.front();
    EXPECT_EQ(bytes, phone.TextOf("LevelProgress.data"));
    // Play time continues from the winning version: its 60 seconds plus the 5 run here, and a
    // fraction for the frames stepped around them.
    EXPECT_NEAR(update.PlayedSeconds, 65.3, 0.2);
    EXPECT_THAT(update.Description, StartsWith("Saved game at "));
}

TEST(GooglePlay, OfTwoOverlappingSavesTheLaterStands) {
    for (const Call slow : {Call::Open, Call::Commit}) {
        Phone phone;
        phone.service->versions = {{ProgressIn(1), {}}};
        phone.Start();
        // Holds up the first save in one of its two stages, so that the second save, two frames
        // later, overlaps it. The 30 frames at the end let both finish, and the older one must not
        // overwrite town 3.
        phone.service->nextDelay[slow] = 10;
        phone.SaveTown(2);
        phone.Step(2);
        phone.SaveTown(3);
        phone.Step(30);
        EXPECT_THAT(phone.service->versions.front().bytes, HasSubstr(R"("LastCityPlayed":3)"));
    }
}

TEST(GooglePlay, ABrokenCloudCostsNeitherTheLocalFileNorTheNextSave) {
    Phone phone;
    phone.service->versions = {{ProgressIn(1), {}}};
    phone.Start();
    // Here the call throws instead of reporting a failure. The save still succeeds, because the
    // local file is written regardless, and the exception ends up as one logged error.
    phone.service->throwing = {Call::Open};
    EXPECT_TRUE(phone.SaveTown(2));
    EXPECT_EQ(phone.LoadTown(/*forceFileSystem=*/true), 2);
    EXPECT_THAT(phone.TakeErrors(), ElementsAre(HasSubstr("the client broke down")));

    // A save that broke off must not block those after it, so town 3 has to reach the cloud.
    phone.service->throwing = {};
    phone.SaveTown(3);
    phone.Step(3);
    EXPECT_THAT(phone.service->versions.front().bytes, HasSubstr(R"("LastCityPlayed":3)"));
}

TEST(GooglePlay, AchievementsAreMergedBothWaysThenReportedAndSavedAsTheyAreEarned) {
    Phone phone;
    Global<Platforms::BuildSettings>().playAchievementIds = "ACH_WINE=w,ACH_DUCK=d,ACH_BALL=b,ACH_COM_CITY_01=c";
    // WINE is done only locally and DUCK only in the service, so each side has something to learn.
    // OLD belongs to no achievement and is gone after the next write.
    phone.DataFolder().Write("Misc.data", R"([{"Key":"ACH_WINE","Completed":true},{"Key":"ACH_DUCK"},{"Key":"OLD"},
                                              {"Key":"ACH_COM_CITY_01","Stat":{"Value":3,"MaxValue":8}}])");
    phone.service->achievements = {{"w", false}, {"d", true}};
    phone.service->versions = {{ProgressIn(1), {}}};
    phone.Start();
    GetAsset<AchievementLibrary>("achievements/library").LoadAchievements();
    EXPECT_TRUE(GetAsset<AchievementConfig>("achievements/duck").Completed());

    auto& counter = GetAsset<Achievements::AchievementStat>("achievements/heatherby-levels");
    // Raises the loaded 3 to 4, which is the game's own maximum; the 8 in the file is not kept.
    // Reaching it unlocks "c" in the service, while the file still says Completed false beside the
    // full counter.
    counter.SetValue(counter.Value() + 1);
    GetAsset<AchievementConfig>("achievements/ball").MarkAsComplete();
    phone.Step();
    const std::map<std::string, bool> all{{"b", true}, {"c", true}, {"d", true}, {"w", true}};
    EXPECT_EQ(phone.service->achievements, all);
    const std::string file = phone.TextOf("Misc.data");
    EXPECT_THAT(file, HasSubstr(R"({"Key":"ACH_BALL","Completed":true,"Stat":null})"));
    EXPECT_THAT(file, HasSubstr(R"({"Key":"ACH_COM_CITY_01","Completed":false,"Stat":{"Value":4,"MaxValue":4}})"));
    EXPECT_THAT(file, testing::Not(HasSubstr("OLD")));
}

TEST(GooglePlay, EveryAchievementOfTheGameHasARowInTheStoresTable) {
    using Platforms::MobilePlatforms::GooglePlay::GooglePlayAchievements;
    Testing::GameApp app;
    EXPECT_EQ(GooglePlayAchievements::PlatformIDToAchievementID(""), "");
    std::set<std::string> keys;
    for (const auto& achievement : GetAsset<AchievementLibrary>("achievements/library").All()) {
        // The setting holds one pair at a time, so "id" must lead back to this very key. A failed
        // lookup would add "" to the set, and two equal answers would leave it short of 26.
        Global<Platforms::BuildSettings>().playAchievementIds = achievement->Key() + "=id";
        keys.insert(GooglePlayAchievements::PlatformIDToAchievementID("id"));
    }
    EXPECT_EQ(keys.size(), 26U);
    EXPECT_FALSE(keys.contains(""));
}

TEST(Platform, AsksForTheLanguageOfTheMachine) {
    Testing::GameApp app;
    // Brazilian Portuguese and Taiwanese Chinese keep their region, other regions fall back to the
    // bare language, "zh" alone becomes "zh-cn", and an unsupported language becomes English.
    const std::pair<const char*, const char*> cases[] = {{"pt-BR", "pt-br"}, {"pt-PT", "pt"}, {"zh", "zh-cn"},
                                                         {"zh-TW", "zh-tw"}, {"ja-JP", "ja"}, {"fil-PH", "en"}};
    for (const auto& [culture, code] : cases) {
        Global<Engine::Machine>().cultureName = culture;
        EXPECT_EQ(Platforms::NoPlatform::BasePlatform().GetPlatformLanguage(), code) << culture;
    }
}

}  // namespace
