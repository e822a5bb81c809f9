/*
 * Writes save files into the app's data folder, opens the menu scene and checks which settings and
 * progress the game ends up with. Settings come from local files, with defaults for what is
 * missing or unusable. Progress comes from the store's service or, if the player agrees, from the
 * demo's save. Files and services have to be in place before the menu opens, because that is when
 * they are read.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Data/SceneLoader.h"
#include "engine/System/Screen.h"
#include "engine/System/StoreClients.h"
#include "engine/System/SystemInfo.h"
#include "game/Achievements/AchievementStat.h"
#include "game/Audio/AudioSettings.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/SaveData/GameLoader.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/FakePlayGames.h"
#include "tests/Support/Player.h"

namespace {

using namespace Testing;
using Engine::GetAsset;
using Engine::Global;
using Services::Localization::LocalizationUtility;

const std::string FirstLevelPerfected =
    R"({"LevelSaveDatas":[{"ID":1,"CityID":1,"Unlocked":true,"Completed":true,"Perfected":true}]})";

class Loading : public testing::Test {
protected:
    // The ten steps give loading some frames to finish. A read delayed by 30 is still pending
    // after them.
    void OpenMenu() {
        Global<Engine::SceneLoader>().LoadNow("menu");
        app.Step(10);
    }

    static Settings::AudioSettings& Audio() { return GetAsset<Settings::AudioSettings>("audio/settings"); }
    static float Pace() { return Number("pace").Value(); }
    static int CursorSpeed() { return Integer("cursor-speed").Value(); }
    static int PerfectedCount() {
        return GetAsset<Achievements::AchievementStat>("achievements/levels-perfected").Value();
    }

    GameApp app;
};

TEST_F(Loading, WhatIsMissingOrNullTakesThePlatformsDefaults) {
    // An empty file and a file whose sections are all null must give the same result. Each case
    // restarts the app, so nothing carries over from the one before.
    for (const char* settings : {"", R"({"Audio":null,"SavedLanguage":null,"Controls":null,"Gameplay":null})"}) {
        app.Restart();
        app.DataFolder().Write("Settings.data", settings);
        Global<Engine::Machine>().cultureName = "es-MX";
        // Read before the menu opens, so the later comparison is with the built-in speed instead
        // of a number repeated here.
        const int cursorSpeed = CursorSpeed();
        OpenMenu();
        // The culture es-MX has no texts of its own here; its language part selects Spanish.
        EXPECT_EQ(LocalizationUtility::GetValue("Menu.Play"), "Jugar");
        EXPECT_NEAR(Audio().GetMusicVolume(), 0.5, 1e-3);
        EXPECT_EQ(CursorSpeed(), cursorSpeed);
        EXPECT_EQ(Engine::Screen::TargetFrameRate(), 30);
    }
}

TEST_F(Loading, SavedSettingsApplyUnlessTheyWouldStopTheGame) {
    const int defaultCursorSpeed = CursorSpeed();
    app.DataFolder().Write("Settings.data", R"({"Audio":{"MasterVolume":0.25},"SavedLanguage":"ja",
        "Controls":{"CursorSpeed":500,"RumbleEnabled":false},"Gameplay":{"ScoreMultiplayer":2}})");
    app.DataFolder().Write("GraphicSettings.save", R"({"VsyncEnabled":true,"FPSLimit":-1})");
    OpenMenu();
    EXPECT_NEAR(Audio().GetMasterVolume(), 0.25, 1e-3);
    // The saved Audio section lacks this volume, so it keeps its default although the master
    // volume beside it is loaded.
    EXPECT_NEAR(Audio().GetGibberishVolume(), 0.5, 1e-3);
    EXPECT_EQ(LocalizationUtility::GetValue("Menu.Play"), "あそぶ");
    EXPECT_FALSE(Flag("rumble").Value());
    // The pace is stored under the key ScoreMultiplayer, and a frame limit of -1 is passed on
    // unchanged.
    EXPECT_EQ(std::tuple(CursorSpeed(), Pace(), Engine::Screen::TargetFrameRate()), std::tuple(500, 2, -1));
    EXPECT_EQ(Engine::Screen::VSyncCount(), 1);

    // Volumes out of range are clamped, 40 to 1 and -1 to 0. A cursor speed, pace or frame limit
    // of 0 would bring the game to a halt, so those three fall back to their defaults.
    app.DataFolder().Write("Settings.data", R"({"Audio":{"MasterVolume":40,"MusicVolume":-1},
        "Controls":{"CursorSpeed":0},"Gameplay":{"ScoreMultiplayer":0}})");
    app.DataFolder().Write("GraphicSettings.save", R"({"FPSLimit":0})");
    OpenMenu();
    EXPECT_NEAR(Audio().GetMasterVolume(), 1, 1e-3);
    EXPECT_NEAR(Audio().GetMusicVolume(), 0, 1e-3);
    EXPECT_EQ(std::tuple(CursorSpeed(), Pace(), Engine::Screen::TargetFrameRate()),
              std::tuple(defaultCursorSpeed, 1, 30));
}

TEST_F(Loading, ProgressWaitsForThePlatformAndIsReadOnlyOnce) {
    const auto service = std::make_shared<FakePlayGames>();
    service->versions = {{FirstLevelPerfected, {}}};
    service->nextDelay[FakePlayGames::Call::Read] = 30;
    Global<Engine::StoreClients>().playGames = service;
    OpenMenu();
    EXPECT_FALSE(Level("heatherby-1").Perfected());
    app.Run(1);
    EXPECT_EQ(PerfectedCount(), 1);

    // The catalogue is emptied while the service still holds the perfected level. It stays
    // unperfected, which shows that a second visit to the menu does not read progress again.
    Catalogue().Reset();
    OpenMenu();
    EXPECT_FALSE(Level("heatherby-1").Perfected());
}

TEST_F(Loading, TheDemosProgressIsImportedIfThePlayerAgrees) {
    app.DataFolder().Write("Vellomoor/LevelProgress.data", FirstLevelPerfected);
    // Moves the game's own folder one level down, so the demo's folder now lies beside it, where
    // the import looks.
    Global<Engine::Folders>().data += "/full";
    std::filesystem::create_directory(Global<Engine::Folders>().data);
    // Has to come before the menu opens, which is when the popup appears.
    SaveData::GameLoader::AskForDemoProgress();
    OpenMenu();
    app.Run(1);
    Player(app, InputStyle::Mouse).Click(*app.Find("DemoPopup").Find("Card/Confirm"));
    app.Step(2);
    EXPECT_EQ(PerfectedCount(), 1);
    // The import is also written to the game's own folder, so it does not depend on the demo's
    // file afterwards.
    EXPECT_TRUE(Levels::SaveData::SaveSystem::TryLoadJson("LevelProgress.data"));
}

}  // namespace
