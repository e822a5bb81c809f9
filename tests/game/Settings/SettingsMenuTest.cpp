/*
 * Works the settings menu through a PausedLevel: options are changed in the widgets or behind
 * their backs, then compared with the shared values, the screen, the volumes and the captions.
 * Several tests close the menu or restart the app to tell a saved change from one that is merely
 * applied. The widget tests at the end cover values without an entry, a list too long for the
 * screen and a row hidden by operating system.
 */
#include "engine/System/Screen.h"
#include "engine/System/SystemInfo.h"
#include "engine/Widgets/Toggle.h"
#include "engine/Widgets/UIText.h"
#include "game/Audio/AudioSettings.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Settings/SettingsMenu.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/game/Settings/PausedLevel.h"

namespace Settings {
namespace {

namespace Screen = Engine::Screen;
using Engine::UIText;
using Levels::SaveData::SaveSystem;
using testing::EndsWith;

// Returns the shared asset itself, so a volume set through it changes the game's own settings
// without touching a slider.
AudioSettings& Volumes() {
    return Engine::GetAsset<AudioSettings>("audio/settings");
}

TEST(SettingsMenu, EveryPageWorksWithEveryDeviceAndIsFoundAgainAfterARestart) {
    for (const InputStyle style : {InputStyle::Mouse, InputStyle::Touch, InputStyle::Keyboard, InputStyle::Gamepad}) {
        SCOPED_TRACE(static_cast<int>(style));
        PausedLevel game(style);
        game.OpenPage("GameplayTab");
        // Entries count from 0. After the restart, Pace entry 1 must read 1.25, Complaints entry 0
        // must read 0 and FrameRate entry 3 must read 60.
        game.Choose("Pace", 1);
        game.Choose("Complaints", 0);
        game.Choose("Language", 1);
        EXPECT_EQ(game.app.Find<UIText>("Pace/Control/Caption").Text(), "Rápido");
        game.OpenPage("VideoTab");
        game.Choose("FrameRate", 3);
        game.OpenPage("ControlsTab");
        game.Click("Rumble/Control");
        // Closing the menu comes before the restart, so the values found afterwards are the ones
        // that were saved.
        game.Click("SettingsMenu/Back");

        game.app.Restart();
        game.Start();
        EXPECT_EQ(Testing::Number("pace").Value(), 1.25F);
        EXPECT_EQ(Testing::Number("complain-chance").Value(), 0);
        EXPECT_EQ(Screen::TargetFrameRate(), 60);
        EXPECT_FALSE(Testing::Flag("rumble").Value());
        game.OpenPage("GameplayTab");
        EXPECT_EQ(game.Entry("Language"), 1);
    }
}

TEST(SettingsMenu, TheShoulderButtonsTurnThePagesInARingAndTheFocusFollows) {
    PausedLevel game(InputStyle::Gamepad);
    game.Click("OpenSettings");
    EXPECT_THAT(game.Focus(), EndsWith("Language/Control"));
    using Case = std::pair<Control, std::string>;
    // The walk starts on the first page: left wraps round to the last one, right wraps back, and
    // two more presses to the right reach the video and audio pages. Each page puts the focus on
    // its own first control.
    for (const auto& [button, focus] : {Case{Control::LeftShoulder, "TapToHold/Control"},
                                        {Control::RightShoulder, "Language/Control"},
                                        {Control::RightShoulder, "Resolution/Control"},
                                        {Control::RightShoulder, "Master/Control"}}) {
        game.Push(button);
        EXPECT_THAT(game.Focus(), EndsWith(focus));
    }
    EXPECT_FALSE(game.IsShown("VideoPage"));

    // The focus is still on Master after the page turn, so the d-pad moves that slider instead of
    // the focus.
    game.Push(Control::DpadRight);
    EXPECT_NEAR(Volumes().GetMasterVolume(), 0.55F, 0.001F);
    EXPECT_EQ(game.app.Find<UIText>("Master/Percentage").Text(), "55");

    game.Click("Restore");
    game.Push(Control::RightShoulder);
    EXPECT_TRUE(game.IsShown("AudioPage")) << "not while a question is open";
    game.Click("SettingsPopup/Card/Cancel");
    game.Push(Control::DpadUp);
    EXPECT_THAT(game.Focus(), EndsWith("Voices/Control"));
}

TEST(SettingsMenu, PostProcessingStaysOnOnlyWhenConfirmed) {
    PausedLevel game;
    game.OpenPage("VideoTab");
    game.Click("Grain/Control");
    // The click has already run 0.8 s of settling, so the countdown has dropped to 9. Ten more
    // seconds outlast it, and an unanswered question turns the toggle off again.
    EXPECT_EQ(game.app.Find<UIText>("SettingsPopup/Card/Countdown").Text(), "9 s");
    game.app.Run(10);
    EXPECT_EQ(game.app.Find<UIText>("SettingsPopup/Card/Countdown").Text(), "0 s");
    EXPECT_FALSE(game.IsShown("SettingsPopup"));
    EXPECT_FALSE(game.app.Find<Engine::Toggle>("Grain/Control").IsOn());

    // The order matters: each pass needs the toggle to be off, so that its click turns it on. The
    // confirmed pass leaves it on and therefore has to come last.
    for (const bool confirm : {false, true}) {
        game.Click("Grain/Control");
        if (confirm) game.Click("SettingsPopup/Card/Confirm");
        game.app.Restart();
        game.Start();
        EXPECT_EQ(Testing::Flag("post-processing").Value(), confirm) << "quitting during the countdown is a no";
        // The restart leads back to the pause menu, so the next pass needs the page opened again.
        game.OpenPage("VideoTab");
    }
}

TEST(SettingsMenu, RestoringTheDefaultsUpdatesTheWidgetsAndSavesOnlyOnClosing) {
    PausedLevel game;
    game.OpenPage("GameplayTab");
    game.Choose("Language", 2);
    game.Choose("Pace", 2);
    // Moves the volume away from its default of 0.5, so that restoring it has something to change.
    Volumes().SetGibberishVolume(0.37F);
    game.OpenPage("VideoTab");
    game.Choose("Resolution", 1);
    EXPECT_EQ(Screen::Size(), (Engine::Vector2{1680, 1050}));
    game.Choose("FrameRate", 0);
    // Changes the size without the dropdown, which must follow it from entry 1 to entry 0 while
    // the app runs.
    Screen::SetResolution({1280, 720}, Screen::Mode());
    game.app.Run(1);
    EXPECT_EQ(game.Entry("Resolution"), 0) << "the window was resized by hand";

    game.Click("Restore");
    game.Click("SettingsPopup/Card/Confirm");
    EXPECT_EQ(game.app.Find<UIText>("Resolution/Control/Caption").Text(), "1920x1080");
    EXPECT_EQ(game.app.Find<UIText>("ScreenMode/Control/Caption").Text(), "Borderless");
    EXPECT_EQ(game.app.Find<UIText>("FrameRate/Control/Caption").Text(), "30");
    EXPECT_NEAR(Volumes().GetGibberishVolume(), 0.5F, 0.001F);
    EXPECT_EQ(Testing::Number("pace").Value(), 1);
    // The defaults are already applied at this point, but confirming them has not written a
    // settings file.
    EXPECT_FALSE(SaveSystem::Exists(SaveSystem::GetFullSavePathForFileName(SaveSystem::SettingsFile)));

    // The saved setting is only on or off, so closing the menu brings an interval of 2 back to 1
    // and stores it as enabled.
    Screen::SetVSyncCount(2);
    game.Click("SettingsMenu/Back");
    EXPECT_EQ(Screen::VSyncCount(), 1);
    EXPECT_TRUE(SaveSystem::TryLoadData<Levels::GraphicsSaveData>(SaveSystem::GraphicsFile).value().VsyncEnabled);
}

TEST(SettingsMenu, ResettingChangesReturnsToHowItOpenedExceptForTheVoices) {
    PausedLevel game;
    game.OpenPage("GameplayTab");
    game.Choose("Pace", 2);
    Volumes().SetMusicVolume(1);
    // Both volumes go to 1 in the same way, yet only the music returns to 0.5; the voices keep
    // what was set.
    Volumes().SetGibberishVolume(1);
    game.app.Find<SettingsMenu>("SettingsMenu").ResetChanges();
    game.app.Run(1);
    EXPECT_EQ(Testing::Number("pace").Value(), 1);
    EXPECT_NEAR(Volumes().GetMusicVolume(), 0.5F, 0.001F);
    EXPECT_NEAR(Volumes().GetGibberishVolume(), 1, 0.001F);
    EXPECT_FALSE(game.IsShown("SettingsMenu"));
}

TEST(SettingsWidgets, CorrectValuesThatNoEntryStandsFor) {
    PausedLevel game;
    // Although 1.2 lies close to the entry for 1.25, it is not rounded to it: a pace without an
    // entry goes back to 1. In the same way a chance of 0.25 becomes 1, which is entry 2.
    Testing::Number("pace").SetValue(1.2F);
    Testing::Number("complain-chance").SetValue(0.25F);
    game.OpenPage("GameplayTab");
    EXPECT_EQ(Testing::Number("pace").Value(), 1);
    EXPECT_EQ(Testing::Number("complain-chance").Value(), 1);
    EXPECT_EQ(game.Entry("Complaints"), 2);

    Screen::SetTargetFrameRate(Screen::NoFrameLimit);
    game.OpenPage("VideoTab");
    // Unlike the two values above, a missing frame limit is left as it is, and the dropdown shows
    // that nothing is chosen with -1.
    EXPECT_EQ(game.Entry("FrameRate"), -1);
    EXPECT_EQ(Screen::TargetFrameRate(), Screen::NoFrameLimit);
}

TEST(SettingsWidgets, ALongListStaysOnScreenAndKeepsTheFocusedEntryInView) {
    PausedLevel game(InputStyle::Gamepad);
    game.OpenPage("VideoTab");
    auto& dropdown = game.app.Find<Engine::Dropdown>("FrameRate/Control");
    dropdown.SetOptions(std::vector<std::string>(30, "Entry"));
    game.Click("FrameRate/Control");
    // Fifteen steps into thirty entries end far from both ends, where the list has room to bring
    // the focused entry to its centre. No settling time follows the steps, so the scrolling has to
    // keep up with them.
    for (int step = 0; step < 15; ++step) game.player.Push(Control::DpadDown);

    const Engine::Rect window =
        game.app.Find<Engine::RectTransform>("FrameRate/Control/Unfolded/List/Window").WorldRect();
    EXPECT_NEAR(Engine::RectTransform::Of(*Engine::EventSystem::Current()->Selected()).WorldRect().Center().y,
                window.Center().y, 0.01F);
    EXPECT_TRUE(game.app.Find<Engine::RectTransform>("PauseMenus").WorldRect().Contains(window.min));
}

TEST(SettingsWidgets, ADesktopSettingIsHiddenOnPhones) {
    using Case = std::pair<const char*, bool>;
    for (const auto& [system, shown] : {Case{"Android OS 14", false}, {"Chrome OS 120", true}}) {
        Testing::GameApp app;
        // Set before the row is loaded, so that the component finds it whenever it looks.
        Engine::Global<Engine::Machine>().operatingSystem = system;
        const Engine::SceneObject& row = app.Load("{name: Row, DisableSettingOnMobile: {}}");
        app.Step();
        EXPECT_EQ(row.IsActive(), shown) << system;
    }
}

}  // namespace
}  // namespace Settings
