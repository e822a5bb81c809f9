/*
 * Drives a bus along a short line and checks the street, the order of events, the motion and the
 * route bar. A tile is 8 wide and a stretch covers its distance plus one tile, so the first
 * stretch of ThreeStops, with a distance of 7, ends at 8 * 8 = 64. Some tests let CompleteStop run
 * a whole ride, others set the bus off themselves and look in on the way. Drive seats the first
 * two passengers beforehand.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Widgets/Image.h"
#include "game/Bus/AutomaticBusEngine.h"
#include "tests/Fixtures/LevelApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Names = std::vector<std::string>;
using Testing::LevelApp;

constexpr auto ThreeStops = R"(
venue: bus
seats: W W W
stops:
  - boarding: [{name: Moss, look: otter, wishes: [window], leaves: 1}, {name: Nat, look: hare, wishes: [window]}]
  - distance: 7
    boarding: [{name: Bust, kind: exhibit, look: bust, wishes: [window]}]
  - {distance: 4}
)";

struct Drive : ::testing::Test {
    Drive() {
        app.Sit("Moss", "r0c0");
        app.Sit("Nat", "r0c1");
    }

    // The engine is looked up in app and so has to be declared after it.
    LevelApp app{ThreeStops};
    Bus::BusEngine& engine = app.Find<Bus::BusEngine>("Vehicle");
};

TEST(Street, HasOneTileAtEveryIndexAndAStopAtTheEndOfEachStretch) {
    LevelApp app(R"(
venue: bus
seats: W
stops:
  - boarding: [{name: Nat, look: hare}]
  - {distance: 2, backgrounds: {0: level/waiting-place, 2: level/waiting-place}}
  - {distance: 3}
)");
    std::vector<float> tiles;
    std::vector<float> custom;
    for (const auto& tile : app.Find("Level/Line").Children()) {
        tiles.push_back(tile->Position().x / 8);
        if (tile->Name() == "WaitingPlace") custom.push_back(tiles.back());
    }
    std::ranges::sort(tiles);
    // The last stop is on tile 7, and the street goes on for two tiles beyond either end.
    // Duplicates are kept when sorting, so a doubled tile would fail the comparison.
    EXPECT_EQ(tiles, (std::vector<float>{-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Backgrounds count from 0 within the stretch, which here has tiles 1 and 2. Entry 2 would
    // fall on tile 3, where the stop is, and does not show.
    EXPECT_EQ(custom, std::vector<float>{1});
    // The stops follow from 8 * (2 + 1) = 24 and 24 + 8 * (3 + 1) = 56.
    EXPECT_EQ(app.Find("Stop 1").Position().x, 24);
    EXPECT_EQ(app.Find("Stop 2").Position().x, 56);
}

TEST_F(Drive, RunsEachStopInOrderAndEndsWithTheMaximumInReach) {
    EXPECT_EQ(app.TakeEvents(), Names{"round-started"});
    EXPECT_EQ(app.PlaceOf("Bust"), "nowhere");

    app.CompleteStop();
    EXPECT_EQ(app.TakeEvents(), (Names{"door-closed", "bus-started", "bus-stopped", "trigger-people-down",
                                       "round-started", "save-mid-level-progress"}));
    EXPECT_EQ(engine.X(), 64);
    EXPECT_FALSE(app.Exists("Moss"));
    EXPECT_EQ(app.PlaceOf("Bust"), "waiting");

    // Moss has got off, so r0c0 is free again.
    app.Sit("Bust", "r0c0");
    app.CompleteStop();
    EXPECT_EQ(app.TakeEvents(),
              (Names{"door-closed", "bus-started", "bus-stopped", "trigger-people-down", "level-ended"}));
    // Two passengers have their wish on each of the two rides: 2 + 2 = 4.
    EXPECT_EQ(Testing::Integer("current-score").Value(), 4);
    EXPECT_EQ(Testing::Integer("max-score").Value(), 4);
}

TEST_F(Drive, QueuesTheNextBoardersOnPassingTheMidpoint) {
    Testing::Event("complete-round").Fire();
    ASSERT_TRUE(app.RunUntil([&] { return Testing::Integer("current-stop").Value() == 1; }));
    // The midpoint is 64 / 2 = 32, and the stop changes just after it, not on arrival.
    EXPECT_NEAR(engine.X(), 32.3, 0.3);
    EXPECT_EQ(app.PlaceOf("Bust"), "waiting");
    EXPECT_FALSE(app.Find("Stop 0").IsActive());
}

TEST_F(Drive, CruisesAtThePaceAndNeverOvershootsEvenInLongFrames) {
    Testing::Number("pace").SetValue(1.5F);
    Testing::Event("complete-round").Fire();
    ASSERT_TRUE(app.RunUntil([&] { return engine.X() > 35; }));
    // The cruising speed is 15 times the pace, and the percentage measures it against 40.
    EXPECT_FLOAT_EQ(engine.CurrentVelocity(), 22.5F);
    EXPECT_FLOAT_EQ(engine.VelocityPercentage(), 22.5F / 40);
    for (int frame = 0; frame < 40; ++frame) {
        app.Step(1, 5);
        // Checked in each frame, because an overshoot put right later would still end at 64.
        ASSERT_LE(engine.X(), 64);
    }
    EXPECT_EQ(engine.X(), 64);
}

TEST_F(Drive, WaitsForTheDoorsAndForLeaveToMove) {
    auto& canMove = Testing::Flag("can-move-bus");
    Testing::Event("complete-round").Fire();
    app.Run(0.6F);
    EXPECT_EQ(engine.X(), 0);
    // Leave is withdrawn before the bus has moved, so for the next three seconds it is the flag
    // that holds it.
    canMove.SetValue(false);
    app.Run(3);
    EXPECT_EQ(engine.X(), 0);
    canMove.SetValue(true);
    app.Step(3);
    EXPECT_GT(engine.X(), 0);
}

TEST_F(Drive, PausingAsItSetsOffLeavesItWhereItIs) {
    app.Find<Bus::AutomaticBusEngine>("Vehicle").GoToNextStop();
    Engine::Time::SetScale(0);
    app.Step(5);
    EXPECT_EQ(engine.X(), 0);
    Engine::Time::SetScale(1);
    app.Run(1);
    // The bus is still gathering speed one second after the pause, so the paused frames did not
    // count towards its start.
    EXPECT_NEAR(engine.CurrentVelocity(), 3.75, 0.1);
}

TEST_F(Drive, RouteBarFillsItsRoadsInTurn) {
    app.Find("Vehicle").SetPosition({32, 0});
    app.Step(2);
    std::vector<float> fills;
    for (const auto& piece : app.Find("RouteBar/Stops").Children()) {
        // Stops have no Travelled child and are passed over, which leaves the roads.
        if (const auto* road = piece->Find("Travelled"))
            fills.push_back(road->GetComponent<Engine::Image>()->FillAmount());
    }
    // Halfway along a stretch of 7 roads is 3.5: three full and one half. The zeros are its last 3
    // roads and the 4 of the next stretch.
    EXPECT_EQ(fills, (std::vector<float>{1, 1, 1, 0.5F, 0, 0, 0, 0, 0, 0, 0}));

    const auto pieces = app.Find("RouteBar/Stops").Children();
    // Piece 0 is the first stop, 1 to 7 are roads and 8 is the next stop, so the marker belongs
    // midway between 0 and 8.
    EXPECT_NEAR(app.Find("RouteBar/Marker").Position().x, (pieces[0]->Position().x + pieces[8]->Position().x) / 2,
                1e-3);
    EXPECT_TRUE(pieces[0]->Find("Reached")->IsActive());
    EXPECT_FALSE(pieces[8]->Find("Reached")->IsActive());
}

}  // namespace
