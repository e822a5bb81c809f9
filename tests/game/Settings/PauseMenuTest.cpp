/*
 * Drives the pause menu, its popups and the settings menu inside a running level, and checks that
 * the clock, the sound and the gamepad's rumble stop and resume together. Most tests start from a
 * PausedLevel, which is already paused when it is built, act by object path or key, and then read
 * global engine state, shared flags or the focused object. Where saving matters, they restart the
 * app or read the save file.
 */
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Input/Gamepad.h"
#include "engine/Input/Input.h"
#include "engine/Widgets/Button.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Levels/SaveData/SettingsSaveData.h"
#include "game/Settings/ConfirmPopup.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/game/Settings/PausedLevel.h"

namespace Settings {
namespace {

using Levels::SaveData::SaveSystem;
using testing::EndsWith;

// Sets both motors to full before reading one back, so a low motor at 0 shows that the pause holds
// rumble down even when it is requested during the pause. Without a current gamepad only the clock
// and the sound are compared.
void ExpectPaused(bool paused) {
    EXPECT_EQ(Engine::Time::Scale(), paused ? 0 : 1);
    EXPECT_EQ(Engine::AudioListener::IsPaused(), paused);
    if (auto* gamepad = Engine::Gamepad::Current()) {
        gamepad->SetMotorSpeeds(1, 1);
        EXPECT_EQ(gamepad->Motors().low, paused ? 0 : 1);
    }
}

TEST(PauseMenu, EveryWayOutSetsTheClockTheSoundAndTheRumbleGoingAgain) {
    // Each entry is a chain of clicks that leads out of the pause menu. The game must still be
    // paused before every click in it, and only the last may set it going.
    const std::vector<std::vector<std::string>> ways{
        {"Resume"},
        {"ToMap"},
        {"ToMainMenu"},
        {"Choices/Restart", "RestartPopup/Card/Confirm"},
        {"OpenSettings", "Progress/Control", "SettingsPopup/Card/Confirm"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.front());
        PausedLevel game(InputStyle::Gamepad);
        for (const std::string& button : way) {
            ExpectPaused(true);
            game.player.Click(button);
            if (button != way.back()) game.app.Run(1);
        }
        ExpectPaused(false);
    }
}

TEST(PauseMenu, ASecondRequestThatArrivesAfterLeavingDoesNotStopTheNextScene) {
    PausedLevel game;
    game.Click("Resume");
    // The player's own Push skips the settling time of game.Push, so both key presses and the
    // submit below follow closely on one another.
    game.player.Push(Control::KeyP);
    game.player.Push(Control::KeyP);
    game.app.Find<Engine::Button>("ToMainMenu").OnSubmit();
    Testing::AwaitScene(game.app, "menu");
    ExpectPaused(false);
}

TEST(PauseMenu, EachPressOfABackKeyClosesOneThing) {
    using Case = std::pair<InputStyle, Control>;
    for (const auto& [style, back] : {Case{InputStyle::Keyboard, Control::KeyEscape},
                                      {InputStyle::Mouse, Control::KeyEscape},
                                      {InputStyle::Gamepad, Control::ButtonEast}}) {
        SCOPED_TRACE(static_cast<int>(style));
        PausedLevel game(style);
        // A structured binding cannot be captured by a lambda in C++17, so back is copied under
        // its own name.
        const auto backOutOf = [&, back = back](const std::string& closed, const std::string& left) {
            // Without this check, the later ones could pass for something that never opened.
            // ASSERT leaves only the lambda, so the test goes on with the next press.
            ASSERT_TRUE(game.IsShown(closed)) << closed;
            game.Push(back);
            EXPECT_FALSE(game.IsShown(closed)) << closed;
            EXPECT_TRUE(game.IsShown(left)) << closed;
        };
        game.Click("Choices/Restart");
        backOutOf("RestartPopup", "PauseMenu");
        game.Click("OpenSettings");
        game.Click("Pace/Control");
        backOutOf("Pace/Control/Unfolded", "SettingsMenu");
        game.Click("Restore");
        backOutOf("SettingsPopup", "SettingsMenu");
        backOutOf("SettingsMenu", "PauseMenu");
        ExpectPaused(true);
        backOutOf("PauseMenu", "PauseButton");
        ExpectPaused(false);
    }
}

TEST(PauseMenu, ARestartedLevelBeginsWithNoMenuOpenAndNothingSaved) {
    PausedLevel game;
    Testing::Integer("current-stop").SetValue(1);
    Testing::Event("save-mid-level-progress").Fire();
    // Proves that there is progress to lose, or the final check would pass without the restart
    // having cleared anything.
    ASSERT_TRUE(game.Level().HasMidLevelProgress());
    game.Click("Choices/Restart");
    game.Click("RestartPopup/Card/Confirm");
    Testing::AwaitScene(game.app, game.Level().Scene());
    EXPECT_FALSE(Testing::Flag("menu-open").Value());

    // A second run of the app shows that the progress is gone from the save as well as from
    // memory.
    game.app.Restart();
    game.Start();
    EXPECT_FALSE(game.Level().HasMidLevelProgress());
}

TEST(Menus, TheFocusBelongsToTheLastMenuOpenedAndOnlyToAGamepadOrKeyboard) {
    PausedLevel game;
    EXPECT_EQ(game.Focus(), "nothing");
    EXPECT_TRUE(Testing::Flag("menu-open").Value());

    // The pointer rests on Restart, so the first key press moves the focus there and does nothing
    // else.
    game.player.PointAt(Testing::Player::At(game.app.Find("Choices/Restart")));
    game.Push(Control::KeyEnter);
    EXPECT_THAT(game.Focus(), EndsWith("Restart")) << "taken over from the mouse, without being pressed";
    EXPECT_TRUE(game.app.HasLogged("MOVING MOUSE TO Restart"));

    // This Enter does press Restart. The arrow keys then cannot carry the focus out of the popup,
    // and Enter on Cancel brings it back to the button that opened it.
    game.Push(Control::KeyEnter);
    for (const Control key : {Control::KeyUp, Control::KeyDown, Control::KeyLeft}) game.Push(key);
    EXPECT_THAT(game.Focus(), EndsWith("RestartPopup/Card/Cancel"));
    game.Push(Control::KeyEnter);
    EXPECT_THAT(game.Focus(), EndsWith("Restart"));

    game.Push(Control::KeyEscape);
    EXPECT_FALSE(Testing::Flag("menu-open").Value());
    EXPECT_TRUE(Engine::Input::IsSoftwarePointerActive());
    // The same key that closed the menu opens it again, with the focus on Resume and not on
    // Restart, where it was left.
    game.Push(Control::KeyEscape);
    EXPECT_THAT(game.Focus(), EndsWith("Resume")) << "a closed menu forgets its place";
    game.Push(Control::MouseRight);
    EXPECT_EQ(game.Focus(), "nothing");
}

TEST(Menus, ControlsAreHeardWhileTheGameIsPaused) {
    PausedLevel game;
    game.OpenPage("AudioTab");
    const std::vector<Engine::AudioSource*> sources =
        game.app.Find("Music/Control").GetComponentsInChildren<Engine::AudioSource>();
    // Clicking the handle where it already stands leaves the value alone, so the pitch keeps its
    // initial 1.
    game.player.Click("Music/Control/Travel/Handle");
    EXPECT_EQ(sources[0]->Pitch(), 1) << "no tick without a change";
    game.player.Click(Testing::Player::At(game.app.Find("Music/Control"), {1, 0}));
    game.app.Run(2);
    for (const Engine::AudioSource* source : sources) {
        EXPECT_FALSE(source->IsPlaying()) << "a paused sound would never end";
        // A changed pitch proves that the source was used: each tick gets a pitch other than 1 but
        // between 0.75 and 1.25.
        EXPECT_NE(source->Pitch(), 1);
        EXPECT_NEAR(source->Pitch(), 1, 0.25F);
    }
}

TEST(ConfirmPopup, SavesTheWishNotToBeAskedAgainAtOnce) {
    PausedLevel game(InputStyle::Gamepad);
    game.Click("Resume");
    bool confirmed = false;
    game.app.Find<ConfirmPopup>("ConfirmPopup").ShowPopup([&confirmed] { confirmed = true; }, nullptr);
    game.app.Run(1);
    game.Click("StopAsking");
    game.Click("ConfirmPopup/Card/Confirm");
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(Testing::Flag("menu-open").Value());
    // Reads the file itself, with no restart or closing of the settings menu before it.
    const auto saved = SaveSystem::TryLoadData<Levels::SaveData::SettingsSaveData>(SaveSystem::SettingsFile);
    EXPECT_FALSE(saved.value().Controls->ShowConfirmPopup);
}

}  // namespace
}  // namespace Settings
