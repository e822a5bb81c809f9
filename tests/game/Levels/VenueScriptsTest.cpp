/*
 * Builds small levels and a flight board from inline scene text, drives them stop by stop and
 * compares the outcome with fixed lists. The level tests read fired events through TakeEvents,
 * which hands over what has gathered since the previous call, so an extra call serves to discard
 * what a later check must not see.
 */
#include <gtest/gtest.h>

#include "engine/Text/TextLabel.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/Venues/Airport.h"
#include "tests/Fixtures/LevelApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Names = std::vector<std::string>;
using Testing::LevelApp;

constexpr auto ThreeRounds = R"(
venue: bus
scene: level/rounds
seats: W W W
stops:
  - boarding: [{name: Moss, look: otter, leaves: 1}, {name: Nat, look: hare}]
  - boarding: [{name: Reed, look: frog}]
  - boarding: [{name: Hazel, look: owl}]
)";

TEST(Rounds, SaveBetweenRoundsResumeAndEndAfterTheLast) {
    LevelApp app(ThreeRounds);
    app.Sit("Moss", "r0c0");
    app.Sit("Nat", "r0c1");
    app.TakeEvents();
    app.CompleteStop();
    EXPECT_EQ(app.TakeEvents(), (Names{"trigger-people-down", "save-mid-level-progress", "round-started"}));
    app.Sit("Reed", "r0c0");
    app.CompleteStop();

    app.Reenter();
    EXPECT_FALSE(app.Exists("Moss"));
    EXPECT_EQ((Names{app.PlaceOf("Nat"), app.PlaceOf("Reed"), app.PlaceOf("Hazel")}),
              (Names{"r0c1", "r0c0", "waiting"}));
    const auto pieces = app.Find("RouteBar/Stops").Children();
    ASSERT_EQ(pieces.size(), 10);
    // Two of the three stops are done. The marker advances three pieces per stop, so it stands at
    // piece 2 * 3 = 6 here and at piece 3 * 3 = 9, the last of the ten, once the level ends.
    EXPECT_NEAR(app.Find("RouteBar/Marker").Position().x, pieces[6]->Position().x, 1e-3);

    app.Sit("Hazel", "r0c2");
    app.TakeEvents();
    app.CompleteStop();
    EXPECT_EQ(app.TakeEvents(), (Names{"trigger-people-down", "level-ended"}));
    EXPECT_NEAR(app.Find("RouteBar/Marker").Position().x, pieces[9]->Position().x, 1e-3);
    EXPECT_TRUE(app.Level().Perfected());
}

TEST(SingleRound, EndsOnceEveryoneIsScoredAndSavesNothingBefore) {
    LevelApp app(R"(
venue: bus
scene: level/single
seats: W W
stops: [boarding: [{name: Moss, look: otter, wishes: [aisle]}, {name: Nat, look: hare, wishes: [window]}]]
)");
    app.Sit("Moss", "r0c0");
    app.Sit("Nat", "r0c1");
    app.CompleteStop();
    // The opening round-started is still in the log because nothing has taken it yet. No save
    // event may stand between it and the end.
    EXPECT_EQ(app.TakeEvents(), (Names{"round-started", "level-ended"}));
    EXPECT_EQ(app.Level().MaxScoreAchieved(), 1);
    EXPECT_EQ(app.Level().MaxPossibleScore(), 2);
}

TEST(Flights, BoardShowsTheCurrentOneAndKeepsTheLastWhenTheListRunsOut) {
    Testing::GameApp app;
    auto& board = app.Load(R"(
FlightNumbers: {currentFlightList: variables/flight-list, flightNames: [AB7, QZ42], alphabet: [X]}
TextLabel: {}
FlightNumbersText: {label: ., currentFlightList: variables/flight-list, currentStop: variables/current-stop}
)");
    app.Step();
    // Stop 2 lies past the end of the two names, so the board has to stay on QZ42.
    for (const auto& [stop, shown] : {std::pair{0, "AB7"}, {1, "QZ42"}, {2, "QZ42"}}) {
        Testing::Integer("current-stop").SetValue(stop);
        EXPECT_EQ(board.GetComponent<Engine::TextLabel>()->Block().Text(), shown);
    }

    auto& flights = *board.GetComponent<Airport::FlightNumbers>();
    // X is the sole letter to draw from, so the prefix is XX whatever the random result. stoi
    // throws if no digits follow it.
    flights.GenerateRandomNames();
    for (const std::string& name : flights.FlightNames()) {
        EXPECT_TRUE(name.starts_with("XX"));
        EXPECT_LT(std::stoi(name.substr(2)), 99);
    }
}

}  // namespace
