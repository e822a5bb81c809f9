/*
 * Plays the front end as a user would, from the splash through menu, map, levels, result board and
 * credits, on level scenes redirected to a tiny one. Start leads to the main menu and hands over
 * the controls, so tests that begin there call it first and call it again after restarting the
 * app. Actions mostly end in Settle, which waits for the input lock to lift before the test reads
 * the scene, the focus or what is shown. Tests that look into a transition step the app
 * themselves.
 */
#include <gmock/gmock.h>

#include "engine/Core/Time.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Input/Input.h"
#include "engine/Input/PlayerInput.h"
#include "engine/System/StoreClients.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/LevelSelect/LevelMenu.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/FakePlayGames.h"
#include "tests/Support/Player.h"

namespace {

using namespace Testing;
using Engine::Control;
using Engine::GetAsset;
using Engine::Global;
using Levels::SaveData::SaveSystem;
using UI::BusSceneManagement;

// Ends with a newline, so a test can append another top-level key, as the one for the last level
// does.
constexpr const char* TinyLevel = R"(
venue: bus
seats: W W
stops:
  - boarding: [{name: Moss, look: otter, wishes: [window]}]
  - {distance: 5}
)";

/// The real splash, menus and map, with a tiny level behind every card.
class FrontEnd : public testing::Test {
protected:
    explicit FrontEnd(InputStyle style = InputStyle::Gamepad) : player(app, style) {}

    static Engine::SceneLoader& Scenes() { return Global<Engine::SceneLoader>(); }
    // Gives only the parent's and the object's own name, such as "Stop/Play", and an empty string
    // when nothing is selected.
    static std::string Focus() {
        const Engine::SceneObject* selected = Engine::EventSystem::Current()->Selected();
        return selected ? selected->Parent()->Name() + "/" + selected->Name() : "";
    }

    void Start() {
        const std::string tiny = app.DataFolder().Write("tiny.yaml", TinyLevel);
        // Covers Heatherby only; a test that enters a level of another town has to redirect that
        // scene itself.
        for (const auto& level : Town("heatherby").AllLevels()) Scenes().Redirect(level->Scene(), tiny);
        RunToMainMenu(app);
        Settle();
        player.TakeUp();
    }

    void Enter(const std::string& level) {
        EnterLevel(app, Level(level));
        Settle();
    }

    /// Runs until the input has been free for a moment.
    void Settle() {
        // One locked frame sets the count back to 0, so 41 free checks in a row are needed. A
        // short gap between two transitions is therefore not taken for the end. A timeout fails
        // the test but leaves only this method.
        int freeFrames = 0;
        ASSERT_TRUE(app.RunUntil([&] { return (freeFrames = IsLocked() ? 0 : freeFrames + 1) > 40; }));
    }

    void Click(const std::string& path) {
        player.Click(path);
        Settle();
    }

    void Push(Control button) {
        player.Push(button);
        Settle();
    }

    bool IsLocked() const { return !app.Find<Engine::PlayerInput>("PlayerInput").IsInputActive(); }
    bool Shows(const std::string& path) const { return app.Find(path).IsActiveInHierarchy(); }
    int Page() const { return app.Find<UI::LevelSelect::LevelMenu>("LevelMenu").CurrentCity(); }

    GameApp app;
    Player player;
};

class FrontEndByDevice : public testing::WithParamInterface<InputStyle>, public FrontEnd {
protected:
    // The player is built in the base constructor and needs the style by then; GetParam is static,
    // so it can be called this early.
    FrontEndByDevice() : FrontEnd(GetParam()) {}
};

TEST_P(FrontEndByDevice, LeadsFromTheSplashThroughTwoLevelsAndBackOut) {
    Start();
    Click("Stop/Play");
    Click("Heatherby/Level1");
    ASSERT_EQ(Scenes().CurrentScene(), "levels/heatherby-1");
    EndLevel(3, 3);
    Settle();
    EXPECT_TRUE(Shows("Board/Perfect"));
    EXPECT_EQ(app.Find<Engine::UIText>("Score/Count").Text(), "3/3");
    EXPECT_FALSE(Shows("Board/Store"));

    Click("Buttons/Next");
    ASSERT_EQ(Scenes().CurrentScene(), "levels/heatherby-2");
    // A score of 0 out of 3 still counts as finishing the level, which the map shows further down.
    EndLevel(0, 3);
    Settle();
    EXPECT_TRUE(Shows("Board/Regular"));

    Click("Buttons/ToMap");
    EXPECT_FALSE(Shows("MainMenu"));
    // The first level shines for its full score while the second is merely won. Winning the second
    // has unlocked the third, and the fourth still waits for it.
    EXPECT_TRUE(Shows("Heatherby/Level1/Body/Won/Shine"));
    EXPECT_TRUE(Shows("Heatherby/Level2/Body/Won") && !Shows("Heatherby/Level2/Body/Won/Shine"));
    EXPECT_TRUE(Shows("Heatherby/Level3/Body/Unlocked") && Shows("Heatherby/Level4/Body/Locked"));

    // Gamepad and keyboard leave the map with their back key, mouse and touch with the button on
    // screen.
    const bool steers = GetParam() == InputStyle::Gamepad || GetParam() == InputStyle::Keyboard;
    steers ? Push(GetParam() == InputStyle::Gamepad ? Control::ButtonEast : Control::KeyEscape)
           : Click("LevelMenu/Back");
    Click("Stop/OpenSettings");
    Click("SettingsMenu/Back");
    Click("Stop/OpenCredits");
    Click("CreditsMenu/Back");
    // The player's own click skips Settle, so the request to quit is checked at once.
    player.Click("Stop/Quit");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

// Names each run after its input style, so a failing test tells which device it was played with.
INSTANTIATE_TEST_SUITE_P(All, FrontEndByDevice,
                         testing::Values(InputStyle::Mouse, InputStyle::Touch, InputStyle::Keyboard,
                                         InputStyle::Gamepad),
                         [](const auto& info) { return NamesOf(info.param)[static_cast<int>(info.param)]; });

TEST_F(FrontEnd, TheSplashWaitsForThePlatform) {
    const auto service = std::make_shared<FakePlayGames>();
    service->silentSignIn = Engine::SignInStatus::Unavailable;
    service->nextDelay[FakePlayGames::Call::SignIn] = 600;
    Global<Engine::StoreClients>().playGames = service;
    // The service has to be in place before the splash loads, so that the splash meets the delayed
    // sign-in.
    Scenes().LoadNow("splash");
    // With silent sign-in unavailable and the other one delayed, the splash is still up after 12 s
    // and gone one second later.
    app.Run(12);
    EXPECT_EQ(Scenes().CurrentScene(), "splash");
    app.Run(1);
    EXPECT_EQ(Scenes().CurrentScene(), "menu");
}

TEST_F(FrontEnd, InputIsLockedUntilTheCurtainHasOpenedAndEveryOtherMoveHasEnded) {
    Start();
    // Goes to the scene manager directly and without Settle, because the test has to look at the
    // middle of the transition.
    BusSceneManagement::Instance()->LoadLevel(Level("heatherby-1"));
    ASSERT_TRUE(app.RunUntil([] { return Scenes().CurrentScene() != "menu"; }));
    app.Step();
    EXPECT_TRUE(IsLocked());
    EXPECT_FALSE(Engine::EventSystem::Current()->SendsNavigationEvents());

    constexpr int Mover = -1;
    // The same mover reports its start twice but its finish once. That one finish must free the
    // input, so starts are not simply added up per mover.
    for (int twice = 0; twice < 2; ++twice) GetAsset<Events::IntEvent>("events/transition-started").Fire(Mover);
    ASSERT_TRUE(app.RunUntil([] { return !BusSceneManagement::LOADING_GAME(); }));
    // Loading is over by now, and only the mover still holds the lock.
    EXPECT_TRUE(IsLocked());
    GetAsset<Events::IntEvent>("events/transition-finished").Fire(Mover);
    EXPECT_FALSE(IsLocked());
}

TEST_F(FrontEnd, ALevelThatEndsUnderTheClosingCurtainCountsForNothing) {
    Start();
    Enter("heatherby-1");
    BusSceneManagement::Instance()->LoadMainMenu();
    // Ends the level again in each frame until the scene changes, so no moment of the closing
    // curtain is left out.
    while (Scenes().CurrentScene() != "menu") {
        EndLevel(3, 3);
        app.Step();
    }
    Settle();
    EXPECT_FALSE(Level("heatherby-1").Completed());
    EXPECT_FALSE(SaveSystem::TryLoadJson(SaveSystem::ProgressFile));
    EXPECT_EQ(Focus(), "Stop/Play");
}

TEST_F(FrontEnd, APauseThatRacesTheResultNeverStrandsThePlayer) {
    Start();
    // Shifts the pause request frame by frame across the time when the result appears, entering
    // the level anew for each pass.
    for (int frame = 24; frame <= 36; ++frame) {
        SCOPED_TRACE(frame);
        Enter("heatherby-1");
        EndLevel(1, 3);
        app.Step(frame);
        Event("open-pause-menu").Fire();
        Settle();
        // Exactly one of the two may be on screen: both would overlap, and neither would leave the
        // player stuck.
        ASSERT_NE(Shows("PauseMenu"), Shows("LevelEndedPopup"));
        // When the pause won the race, resuming has to bring the result after it, so both outcomes
        // end on the same button.
        if (Shows("PauseMenu")) Click("Choices/Resume");
        Settle();
        EXPECT_EQ(Focus(), "Buttons/Next");
        ASSERT_EQ(Engine::Time::Scale(), 1);
    }
}

TEST_F(FrontEnd, APerfectedTownOpensItsEpilogueAndTheWayToTheNext) {
    Start();
    for (const char* name : {"heatherby-1", "heatherby-2", "heatherby-3", "heatherby-4"}) {
        // Records each level as the last one pressed; after the fourth, the map returns with the
        // focus on Heatherby/Level4.
        Catalogue().SetLastCityPressed(1, Level(name).ID());
        Enter(name);
        EndLevel(2, 2);
        Settle();
    }
    EXPECT_TRUE(Shows("NewTown/Ribbon"));
    EXPECT_EQ(Focus(), "Buttons/ToMap");
    Push(Control::ButtonSouth);
    app.Run(1);
    EXPECT_TRUE(Shows("Heatherby/Road") && !Shows("Heatherby/Epilogue/Body/Padlock") && Shows("NewTownMark"));
    EXPECT_EQ(Focus(), "Heatherby/Level4");

    // Each pair is a press and the focus it must leave. Going right from the epilogue turns to
    // Saltwick, where right, down and the right shoulder then lead nowhere. Turning back lands on
    // Level4, not on the epilogue that was left.
    const std::pair<Control, const char*> walk[] = {
        {Control::DpadDown, "Heatherby/Epilogue"},   {Control::DpadRight, "Saltwick/Level1"},
        {Control::DpadRight, "Saltwick/Level1"},     {Control::DpadDown, "Saltwick/Level1"},
        {Control::RightShoulder, "Saltwick/Level1"}, {Control::DpadLeft, "Heatherby/Level4"},
        {Control::RightShoulder, "Saltwick/Level1"}, {Control::LeftShoulder, "Heatherby/Level4"}};
    for (const auto& [button, focus] : walk) {
        Push(button);
        EXPECT_EQ(Focus(), focus);
    }
    EXPECT_FALSE(Shows("NewTownMark"));

    // Shows that the visit to the new town and the epilogue's state were saved, not merely held in
    // memory.
    app.Restart();
    Start();
    EXPECT_TRUE(Town("saltwick").Visited());
    EXPECT_FALSE(Level("heatherby-epilogue").IsUpdated());
}

TEST_F(FrontEnd, ThePointerTurnsOnlyToUnlockedPages) {
    Level("saltwick-1").Unlock();
    Start();
    Click("Stop/Play");
    // The fixture's own player holds a gamepad, so a second one takes over the same app with a
    // mouse.
    Player mouse(app, InputStyle::Mouse);
    mouse.TakeUp();
    // Pages count from 0. Only Saltwick has been unlocked, so Dot3 leaves the map on page 0, while
    // the other three buttons switch between 0 and 1.
    for (const auto& [button, page] : {std::pair{"Dot3", 0}, {"Dot2", 1}, {"PreviousTown", 0}, {"NextTown", 1}}) {
        mouse.Click(button);
        Settle();
        EXPECT_EQ(Page(), page) << button;
    }
}

TEST_F(FrontEnd, WhateverTheSaveSaysTheMapHasALevelToPlay) {
    // Progress that names a town and level 77, a last town without a last level, and a first level
    // marked as locked.
    for (const char* progress : {R"({"LastCityPlayed":77,"LastLevelPlayed":77})", R"({"LastCityPlayed":4})",
                                 R"({"LevelSaveDatas":[{"ID":1,"CityID":1,"Unlocked":false}]})"}) {
        app.Restart();
        // Written after the restart and before Start, so the new run is the one that reads it.
        app.DataFolder().Write("LevelProgress.data", progress);
        Start();
        Click("Stop/Play");
        Push(Control::ButtonSouth);
        EXPECT_EQ(Scenes().CurrentScene(), "levels/heatherby-1") << progress;
    }
}

TEST_F(FrontEnd, HoldingThePointerHurriesTheCredits) {
    Start();
    Click("Stop/OpenCredits");
    const auto riseInASecond = [&ticket = app.Find<Engine::RectTransform>("Roll/Ticket"), this] {
        const float before = ticket.AnchoredPosition().y;
        app.Run(1);
        return ticket.AnchoredPosition().y - before;
    };
    // Measured before the pointer is pressed, as the baseline; holding must make the ticket rise
    // four times as far in the same second.
    const float leisurely = riseInASecond();
    Player mouse(app, InputStyle::Mouse);
    mouse.TakeUp();
    mouse.Grab(Player::OnScreen({900, 500}));
    EXPECT_NEAR(riseInASecond() / leisurely, 4, 0.1);
}

TEST_F(FrontEnd, AfterTheLastLevelTheCreditsRollAndLeadBackToTheMap) {
    Start();
    // The appended key gives this level the final ending, whose board offers none of the usual
    // buttons.
    const std::string last = std::string(TinyLevel) + "with: {ending: level/level-end-final}";
    Scenes().Redirect("levels/highcairn-4", app.DataFolder().Write("last.yaml", last));
    Enter("highcairn-4");
    EndLevel(2, 2);
    Settle();
    EXPECT_FALSE(Shows("Buttons/Again") || Shows("Buttons/ToMap") || Shows("Buttons/Next"));

    app.Run(3);
    EXPECT_TRUE(Shows("CreditsMenu") && !Shows("LevelEndedPopup"));
    // Unhurried, they take over half a minute.
    Engine::Input::Queue(Engine::ControlEvent{Control::ButtonSouth, {1, 0}});
    // The button queued above stays down during this wait. Twelve seconds are enough only for
    // hurried credits.
    ASSERT_TRUE(app.RunUntil([this] { return Shows("LastWord"); }, 12));
    // Lets the held button go, so that the push below counts as a new press.
    Engine::Input::Queue(Engine::ControlEvent{Control::ButtonSouth, {}});
    Settle();
    Push(Control::ButtonSouth);
    EXPECT_TRUE(Shows("LevelMenu"));
}

}  // namespace
