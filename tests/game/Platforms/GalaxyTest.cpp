/*
 * Runs the GOG platform against an in-memory Galaxy client and checks what reaches that client,
 * the log and the local achievement file. The fixture registers the client, and
 * StartAndEarnTheBall then holds the platform, steps two frames for sign-in, loads the library and
 * completes one achievement. Tests change the client or the save folder before that call when they
 * need another outcome.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/System/StoreClients.h"
#include "game/Achievements/AchievementLibrary.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Platforms/BuildSettings.h"
#include "game/Platforms/GOG/GOGPlatform.h"
#include "game/Platforms/PlatformHolder.h"
#include "tests/Fixtures/GameApp.h"

namespace {

using Engine::GetAsset;
using Engine::Global;
using Platforms::PlatformHolder;
using testing::ElementsAre;

struct FakeGalaxy : Engine::GalaxyClient {
    void Initialize(const std::string& id, const std::string& secret) override { credentials = id + ":" + secret; }
    // The flag is cleared before the event fires, so one SignInGalaxy yields one answer, and a
    // handler that signs in again is answered on the next call.
    void ProcessData() override {
        if (!std::exchange(signingIn, false)) return;
        online ? AuthSucceeded.Fire() : AuthFailed.Fire(Engine::GalaxyFailure::ConnectionFailure);
    }
    void Shutdown(bool) override { credentials.clear(); }
    void SignInGalaxy() override { signingIn = true; }
    std::string UserId() const override { return "42"; }
    std::string CurrentGameLanguage() const override { return language; }
    void RequestUserStatsAndAchievements() override { NeedConnection(); }
    bool IsAchievementUnlocked(const std::string& key) const override { return stored.contains(key); }
    // Only collects the key; IsAchievementUnlocked sees it once StoreStatsAndAchievements has run
    // online.
    void SetAchievement(const std::string& key) override { unlocked.insert(key); }
    void StoreStatsAndAchievements() override {
        NeedConnection();
        stored = unlocked;
    }
    void ResetStatsAndAchievements() override { stored = unlocked = {}; }
    void NeedConnection() const {
        if (!online) throw Engine::GalaxyError("offline");
    }

    bool online = true;
    bool signingIn = false;
    std::string credentials;
    std::string language;
    std::set<std::string> unlocked;
    std::set<std::string> stored;
};

class Galaxy : public testing::Test {
protected:
    Galaxy() { Global<Engine::StoreClients>().galaxy = client; }

    void StartAndEarnTheBall() {
        PlatformHolder::Hold(std::make_unique<Platforms::GOG::GOGPlatform>());
        EXPECT_TRUE(PlatformHolder::Current().Initialized());
        app.Step(2);
        GetAsset<Achievements::AchievementLibrary>("achievements/library").LoadAchievements();
        GetAsset<Achievements::AchievementConfig>("achievements/ball").MarkAsComplete();
    }

    std::shared_ptr<FakeGalaxy> client = std::make_shared<FakeGalaxy>();
    Testing::GameApp app;
};

TEST_F(Galaxy, SignsInCatchesUpAndShutsDownWithoutTellingTheSecret) {
    Global<Platforms::BuildSettings>().galaxyClientId = "7";
    Global<Platforms::BuildSettings>().galaxyClientSecret = "5ec2e7";
    app.DataFolder().Write("Misc.data", R"([{"Key":"ACH_WINE","Completed":true},{"Key":"ACH_DUCK"}])");
    StartAndEarnTheBall();
    EXPECT_EQ(client->credentials, "7:5ec2e7");
    // WINE was completed only in the file, so finding it here shows the catch-up; DUCK has no
    // Completed entry and stays out. The set is sorted, hence BALL first.
    EXPECT_THAT(client->stored, ElementsAre("ACH_BALL", "ACH_WINE"));
    EXPECT_FALSE(app.HasLogged("5ec2e7"));

    // "elvish" matches no known language and falls back to English.
    for (const auto& [language, code] : {std::pair{"latam", "es"}, {"koreana", "ko"}, {"elvish", "en"}}) {
        client->language = language;
        EXPECT_EQ(PlatformHolder::Current().GetPlatformLanguage(), code);
    }
    app.Restart();
    // Only Shutdown empties this; Initialize would leave at least the colon.
    EXPECT_EQ(client->credentials, "");
}

TEST_F(Galaxy, OfflineAnAchievementStillReachesTheLocalFile) {
    // Set before the start, because ProcessData picks success or failure from it, and storing
    // throws while it is false.
    client->online = false;
    StartAndEarnTheBall();
    EXPECT_TRUE(app.HasLogged("OnUserStatsAndAchievementsStoreFailure: Undefined"));
    EXPECT_THAT(*Levels::SaveData::SaveSystem::TryLoadJson("Misc.data"),
                testing::HasSubstr(R"("ACH_BALL","Completed":true)"));
}

TEST_F(Galaxy, AchievementsStillCountAfterASecondSignIn) {
    StartAndEarnTheBall();
    // Fires the events by hand, without ProcessData. BALL stays stored because the client keeps
    // its unlocked set until a reset.
    client->AuthLost.Fire();
    client->AuthSucceeded.Fire();
    GetAsset<Achievements::AchievementConfig>("achievements/duck").MarkAsComplete();
    EXPECT_THAT(client->stored, ElementsAre("ACH_BALL", "ACH_DUCK"));
}

TEST_F(Galaxy, WithoutTheClientTheGameGoesOn) {
    // Unregisters the fixture's client; the platform must still count as initialised, with exactly
    // one error logged.
    Global<Engine::StoreClients>() = {};
    StartAndEarnTheBall();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::StartsWith("Failed to initialize GOG Galaxy")));
}

}  // namespace
