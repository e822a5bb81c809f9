/*
 * Gives the settings tests a paused game in a chosen input style, and short calls that act on it
 * by object path. The constructor and Start share one route through main menu and level to the
 * pause, so a test calls Start again after restarting the app. Clicks and pushes let the app run
 * on for a settling time, so their effect can be checked straight away.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Data/AssetStore.h"
#include "engine/Widgets/Dropdown.h"
#include "engine/Widgets/EventSystem.h"
#include "game/Levels/LevelData.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Player.h"

namespace Settings {

using Engine::Control;
using Testing::InputStyle;

/// The real game, taken from the splash into its first level, and a player at the pause button.
class PausedLevel {
public:
    explicit PausedLevel(InputStyle style = InputStyle::Mouse, const Testing::TestApp::Setup& setup = {})
        : app(setup), player(app, style) {
        Start();
    }

    void Start() {
        Testing::RunToMainMenu(app);
        Testing::EnterLevel(app, Level());
        player.TakeUp();
        Pause();
    }

    // Touch falls under the default and taps the same button as the mouse.
    void Pause() {
        switch (player.Style()) {
            case InputStyle::Gamepad:
                return Push(Control::Start);
            case InputStyle::Keyboard:
                return Push(Control::KeyEscape);
            default:
                return Click("PauseButton");
        }
    }

    void OpenPage(const std::string& tab) {
        // Clicks OpenSettings only while the menu is closed, so a test can go from page to page.
        if (!IsShown("SettingsMenu")) Click("OpenSettings");
        Click(tab);
    }

    /// These two also wait out whatever slide or popup they set off.
    void Click(const std::string& path) {
        player.Click(path);
        app.Run(SettleTime);
    }
    void Push(Control button) {
        player.Push(button);
        app.Run(SettleTime);
    }

    void Choose(const std::string& row, std::size_t entry) {
        Click(row + "/Control");
        // The entry counts from 0 and is not range-checked; the click above must have unfolded the
        // list.
        player.Click(*app.Find(row + "/Control/Unfolded/List/Window/Entries").Children()[entry]);
        app.Run(SettleTime);
    }

    int Entry(const std::string& row) const { return app.Find<Engine::Dropdown>(row + "/Control").Value(); }
    bool IsShown(const std::string& path) const { return app.Find(path).IsActiveInHierarchy(); }
    static std::string Focus() {
        const Engine::SceneObject* selected = Engine::EventSystem::Current()->Selected();
        return selected ? selected->Path() : "nothing";
    }
    static Levels::LevelData& Level() { return Testing::Level("heatherby-1"); }

    // Must stay declared before the player, which is constructed from it.
    Testing::GameApp app;
    Testing::Player player;

private:
    static constexpr float SettleTime = 0.8F;
};

}  // namespace Settings
