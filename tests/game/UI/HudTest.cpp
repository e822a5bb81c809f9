/*
 * Checks the display over a running level: the score bar, the button that completes a stop, the
 * complaints tab and the passenger card. The Hud fixture sets shared scores and flags or seats the
 * passengers of a small level, runs the app so the widgets can catch up, and reads their text,
 * visibility and position. The last two tests need no level and load small scenes of their own.
 */
#include <gtest/gtest.h>

#include "engine/Widgets/Button.h"
#include "engine/Widgets/Image.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/People/TraitableEntity.h"
#include "game/UI/Hud/TraitUI.h"
#include "tests/Fixtures/LevelApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Player.h"

namespace {

using Engine::GetAsset;
using Names = std::vector<std::string>;

struct Hud : ::testing::Test {
    void SetScore(int score, int maximum) {
        // The maximum goes first, so the new score is not measured against the old one.
        Testing::Integer("max-score").SetValue(maximum);
        Testing::Integer("current-score").SetValue(score);
        app.Run(0.5F);
    }
    void SetFlag(const std::string& key, bool value) {
        Testing::Flag(key).SetValue(value);
        app.Run(1);
    }
    void Hover(const std::string& name) {
        player.PointAt(Testing::Player::At(app.Find(name)));
        app.Run(0.5F);
    }
    /// Nat and Moss end up unhappy.
    void SeatEveryone() {
        // Seats in columns 0 and 2 of the same row keep the two apart, though each wishes to sit
        // with the other. The remaining two go to the second row, which empties the sidewalk.
        app.Sit("Nat", "r0c0");
        app.Sit("Moss", "r0c2");
        app.Sit("Bust", "r1c2");
        app.Sit("Case", "r1c0");
        app.Run(4);
        // Throws away what seating has fired, so a test sees only the events it causes itself.
        app.TakeEvents();
    }
    std::string Text(const std::string& path) const { return app.Find<Engine::UIText>(path).Text(); }
    bool Shows(const std::string& path) const { return app.Find(path).IsActiveInHierarchy(); }
    bool CanComplete() const { return app.Find<Engine::Button>("CompleteStop").IsInteractable(); }
    float Height(const std::string& path) const { return app.Find<Engine::RectTransform>(path).AnchoredPosition().y; }

    Testing::LevelApp app{R"(
venue: bus
seats: "W W W\nA A A"
stops:
  - boarding:
      - {name: Nat, look: hare, age: 12, wishes: [window, {sit-with: Moss}]}
      - {name: Moss, look: otter, age: 13, wishes: [{sit-with: Nat}]}
      - {name: Bust, kind: exhibit, look: bust}
      - {name: Case, kind: item, look: suitcase, label: Item.Suitcase}
  - {}
)"};
    Testing::Player player{app, Testing::InputStyle::Mouse};
};

TEST_F(Hud, ScoreBarShowsTheShareOfTheMaximum) {
    struct Case {
        int score, maximum;
        const char* text;
        float bar, secondStar;
        bool lastStarGold;
    };
    // The bar is the share cut to hundredths: 1234 of 2000 is 0.617 and gives 0.61. Each star
    // covers a fifth of it, so at 0.35 the second is (0.35 - 0.2) / 0.2 = 0.75 full. The last one
    // is gold at 0.9 already, and a maximum of 0 gives an empty bar.
    for (const Case& row : {Case{0, 0, "0/0", 0, 0, false},
                            {7, 20, "7/20", 0.35F, 0.75F, false},
                            {1234, 2000, "1,234/2000", 0.61F, 1, false},
                            {18, 20, "18/20", 0.9F, 1, true}}) {
        SetScore(row.score, row.maximum);
        EXPECT_EQ(Text("ScoreBar/Score"), row.text);
        EXPECT_FLOAT_EQ(app.Find<Engine::RectTransform>("Bar/Fill").AnchorMax().x, row.bar) << row.text;
        EXPECT_FLOAT_EQ(app.Find<Engine::Image>("Star2/Filling").FillAmount(), row.secondStar) << row.text;
        EXPECT_EQ(Shows("Bar/Star5/Gold"), row.lastStarGold) << row.text;
    }
}

TEST_F(Hud, PreviousLevelsScoreIsNotCelebrated) {
    // The full score colours the pill and stays in the shared values, which the level has to reset
    // when it is entered again.
    SetScore(20, 20);
    EXPECT_NE(app.Find<Engine::Image>("ScoreBar/Pill").GetColor(), Engine::Color{});
    app.Reenter();
    // The new maximum of 3 matches the wishes in the level: two of Nat's and one of Moss's.
    EXPECT_EQ(Text("ScoreBar/Score"), "0/3");
    EXPECT_EQ(app.Find<Engine::Image>("ScoreBar/Pill").GetColor(), Engine::Color{});
}

TEST_F(Hud, ButtonWaitsForTheSidewalkTheHandAndDialogs) {
    // Nobody has been seated yet, so the whole boarding group is still waiting.
    EXPECT_FALSE(CanComplete());
    SeatEveryone();
    EXPECT_TRUE(CanComplete());
    EXPECT_TRUE(Shows("Body/Warning"));

    SetFlag("dialog-open", true);
    EXPECT_FALSE(CanComplete());
    EXPECT_FALSE(Shows("Body/Warning"));
    SetFlag("dialog-open", false);

    player.TakeUp();
    player.Grab(Testing::Player::At(app.Find("Moss")));
    app.Run(0.5F);
    EXPECT_FALSE(CanComplete());
    // The tab slides below its resting height while a passenger is being held.
    EXPECT_LT(Height("Complaints/Tab"), 0);
    // The seat next to Nat fulfils the wish of both, so the warning goes and the thumb turns up.
    player.Drop(Testing::Player::At(app.Find("r0c1"), {0, 0.7F}));
    app.Run(0.5F);
    EXPECT_TRUE(CanComplete());
    EXPECT_FALSE(Shows("Body/Warning"));
    EXPECT_TRUE(Shows("Tab/ThumbsUp"));
}

TEST_F(Hud, ButtonAsksFirstOnlyWhenSomebodyIsUnhappyAndTheSettingIsOn) {
    SeatEveryone();
    player.TakeUp();
    player.Click("CompleteStop");
    app.Run(1);
    EXPECT_TRUE(Shows("ConfirmPopup"));
    // The popup only asks: the door must not have closed yet.
    EXPECT_EQ(app.TakeEvents(), Names{});

    app.Reenter();
    SetFlag("confirm-popup", false);
    SeatEveryone();
    player.Click("CompleteStop");
    // A second click straight after the first must not close the door twice.
    player.Click("CompleteStop");
    EXPECT_EQ(app.TakeEvents(), Names{"door-closed"});
}

TEST_F(Hud, TabMakesEachUnhappyPassengerComplainInTurn) {
    SeatEveryone();
    EXPECT_TRUE(Shows("Tab/ThumbsDown"));
    int complaints = 0;
    GetAsset<Events::NotificationEvent>("events/show-notification").Register(&app, [&](const auto&) { ++complaints; });
    player.TakeUp();
    player.Click("Tab/HitArea");
    // Two passengers are unhappy, but the click itself lets only one complain; the other follows
    // within the next second.
    EXPECT_EQ(complaints, 1);
    app.Run(1);
    EXPECT_EQ(complaints, 2);
}

TEST_F(Hud, CardFollowsThePointerAndRisesByItsLines) {
    player.TakeUp();
    // Taken before anything is hovered, as the height to which the card must return for an item.
    const float hidden = Height("PersonCard");
    Hover("Moss");
    const float oneLine = Height("PersonCard");
    // Moss is 13 and Nat 12, so their two badges mark the border between adult and child.
    EXPECT_EQ(Text("Badge/Age"), "Adult");
    EXPECT_FALSE(Shows("Lines/Line2"));

    Hover("Nat");
    EXPECT_GT(Height("PersonCard"), oneLine);
    EXPECT_EQ(Text("Badge/Age"), "Child");
    EXPECT_NE(Text("Line2/Wish").find("Moss"), std::string::npos);
    EXPECT_FALSE(Shows("Line1/Mark/Met"));
    // The window wish is unmet on the sidewalk and met at r0c0, so the mark has to follow the
    // passenger's seat.
    player.Drag(Testing::Player::At(app.Find("Nat")), Testing::Player::At(app.Find("r0c0"), {0, 1}));
    Hover("Nat");
    EXPECT_TRUE(Shows("Line1/Mark/Met"));

    Hover("Bust");
    EXPECT_EQ(Text("Badge/Age"), "Object");
    // Items have no card, unlike exhibits, so moving here from the bust hides it again.
    Hover("Case");
    EXPECT_EQ(Height("PersonCard"), hidden);
}

TEST_F(Hud, CardShowsAMalformedLineAsItIs) {
    People::TraitInfo info;
    // The placeholder is never closed, so it cannot be filled in; the text has to appear unchanged
    // instead of failing.
    info.LocalizedText = "Beside {1";
    info.ExtraInfo = true;
    app.Find<UI::TraitUI>("Lines/Line1").SetTrait(info);
    EXPECT_EQ(Text("Line1/Wish"), "Beside {1");
}

TEST(ModeButtons, EachFiresItsOwnEvent) {
    Testing::GameApp app;
    Testing::Player player(app, Testing::InputStyle::Mouse);
    app.AddAssets("{select: {type: BaseEvent}, delete: {type: BaseEvent}}");
    app.Load(R"(
SelectModeUI: {selectMode: Select, deleteMode: Delete, selectModeEvent: test/select, deleteModeEvent: test/delete}
children:
  Cameras: {template: cameras/menu}
  Pointer: {template: services/pointer}
  Sound: {template: services/sound}
  Events: {template: ui/events}
  Overlay: {template: ui/canvas}
  Overlay/Select: {template: ui/round-button, position: [-100, 0]}
  Overlay/Delete: {template: ui/round-button, position: [100, 0]}
)");
    Names fired;
    // The name is copied into the lambda because the loop variable is gone by the time a button is
    // clicked.
    for (const char* name : {"test/select", "test/delete"})
        GetAsset<Events::BaseEvent>(name).Register(&app, [&fired, name] { fired.emplace_back(name); });
    app.Step();
    player.Click("Delete");
    // Clicked in the opposite order to the registration, so the list shows which button fired
    // which event.
    player.Click("Select");
    EXPECT_EQ(fired, (Names{"test/delete", "test/select"}));
}

TEST(AcceleratorBand, StretchesEitherWayAfterAHandleInTheWorld) {
    Testing::GameApp app;
    app.Load(R"(
children:
  Cameras: {template: cameras/menu}
  Handle: {}
  Overlay:
    template: ui/canvas
    AcceleratorBarGameCam:
      {canvas: ., camera: MainCamera, handlerTransform: Handle, barRectTransform: Band, barShadRectTransform: Shade}
    children:
      Band: {RectTransform: {size: [1, 14]}}
      Shade: {RectTransform: {size: 14}}
)");
    app.Step();
    // The band grows by about 65 for each unit of height, so -2 gives about 130. Its length stays
    // positive, and a handle below the origin turns it by -180 degrees instead.
    for (const auto& [height, angle] : {std::pair{1.0F, 0.0F}, {-2.0F, -180.0F}}) {
        app.Find("Handle").SetPosition({0, height});
        app.Step();
        EXPECT_NEAR(app.Find<Engine::RectTransform>("Band").Size().x, 65 * std::abs(height), 5);
        EXPECT_NEAR(app.Find("Band").LocalRotation(), angle, 0.01);
    }
}

}  // namespace
