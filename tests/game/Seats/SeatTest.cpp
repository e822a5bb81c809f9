/*
 * Checks seats and the places around them: hover colours, taking and leaving a seat, folding
 * seats, food from a plate, the sidewalk queue and the grid that seats are baked into. Most tests
 * share a scene built from YAML, in which seats, sidewalk and queue refer to the same assets that
 * the tests fetch by name. People wait on sidewalk cells until they get a seat, which takes them
 * out of the queue. The last two tests need no such scene and work on the grid of rows and
 * columns.
 */
#include <gmock/gmock.h>

#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/SideWalk.h"
#include "game/Render/ApplyColorAsset.h"
#include "game/Seats/BakedSeats.h"
#include "game/Seats/InteractiveSeat.h"
#include "game/Seats/SeatRepository.h"
#include "tests/Fixtures/SeatMap.h"

namespace {

using Engine::GetAsset;
using Engine::Vector2;
using Engine::Vector2Int;
using Testing::SeatMap;

/// The start of a scene: a sidewalk of three cells, some riders, and a seat whose anchors further seats can merge.
const std::string Parts = R"(
BakedSeats: {currentSeatsLocator: seating/current-seats}
children:
  Sidewalk:
    position: [0, -5]
    CellGrid: {}
    SideWalk: {allPositions: [[0, 0], [1, 0], [2, 0]], layerMask: Sidewalk, mainCameraLocator: locators/main-camera,
               grid: ., peopleQueue: seating/people-queue, highlight: seats/crumbs, highlightParent: Marks}
    children: {Marks: {}}
  Al: {template: people/passenger, Person: {traitsExtra: [{trait: traits/sit}]}}
  Bo: {template: people/passenger}
  Case: {template: people/item}
  A: &place
    children: {Anchor: {}, Arrow: {}, Pattern: {active: false}}
    SpriteRenderer: {}
    ApplyColorAsset: {colorAsset: test/plain}
    Seat: &seat
      {seatType: seat-types/seat, personPosition: Anchor, arrowPosition: Arrow, seatUpdater: seating/updater,
       seatRepository: seating/seat-repository, peopleQueue: seating/people-queue,
       canShowComplains: variables/can-show-complains, applyColorAsset: [.], defaultColorAsset: test/plain,
       tierColorAsset: [test/own, test/first, test/second], hoverPatternObjects: [Pattern]}
)";

class SeatScene : public testing::Test {
protected:
    /// Everyone starts on the sidewalk.
    void Load(const std::string& moreChildren = "") {
        // The anchor makes four assets of one colour. The hover test tells them apart by name, so
        // the colour does not matter.
        app.AddAssets("{plain: &c {type: ColorAsset, color: '#000000'}, own: *c, first: *c, second: *c}");
        // Parts ends inside its children mapping, so the added text has to be indented by two
        // spaces. Joining both into one document is also what lets it use the anchors place and
        // seat.
        app.Load(Parts + moreChildren);
        // Enabled before anyone is queued, so that Al gets cell 0 and Bo cell 1. The item Case is
        // left for the tests to place.
        app.Find<MovePerson::SideWalk>("Sidewalk").EnableSideWalk();
        for (const char* name : {"Al", "Bo"}) queue.AddMovableEntity(Entity(name));
    }

    People::MovableEntity& Entity(const std::string& name) const { return app.Find<People::MovableEntity>(name); }
    Seat& SeatNamed(const std::string& name) const { return app.Find<Seat>(name); }

    Testing::GameApp app;
    MovePerson::PeopleQueue& queue = GetAsset<MovePerson::PeopleQueue>("seating/people-queue");
};

TEST_F(SeatScene, HoverColoursTheRingsThatTheHeldPassengerReaches) {
    // A YAML merge is shallow: a Seat given here replaces the whole Seat from the anchor, which is
    // why it merges the seat anchor again. Beside is listed in both tiers, to show that the first
    // one wins.
    Load(R"(
  Mine: {<<: *place, position: [0, -1], Seat: {<<: *seat, tier1Seats: [Beside], tier2Seats: [A, Beside, Front]}}
  Beside: {<<: *place, position: [1, -1]}
  Front: {<<: *place, position: [0, -2]})");
    const auto colours = [this] {
        std::string text;
        for (const char* name : {"Mine", "Beside", "A", "Front"}) {
            // Cuts off the five characters of the "test/" prefix, so test/first reads as first. A
            // star marks an active hover pattern.
            text += app.Find<Render::ApplyColorAsset>(name).ColorAsset()->Name().substr(5);
            text += app.Find(name).Find("Pattern")->IsActive() ? "* " : " ";
        }
        return text;
    };
    // The hovered seat always takes its own colour. The rings are coloured if the passenger
    // affects others, and with onlyBack just the seats behind: A lies above Mine, while Beside is
    // in the same row and Front below.
    for (const auto& [affects, onlyBack, expected] : {std::tuple{false, false, "own plain plain plain "},
                                                      {true, false, "own first* second* second* "},
                                                      {true, true, "own plain second* plain "}}) {
        SeatNamed("Mine").Hover(affects, onlyBack);
        EXPECT_EQ(colours(), expected);
        SeatNamed("Mine").UnHover();
        EXPECT_EQ(colours(), "plain plain plain plain ");
    }
}

TEST_F(SeatScene, ADefaultPersonSitsDownAFrameLaterAndStopsWaiting) {
    Load("  B: {<<: *place, position: [1, 0], Seat: {<<: *seat, defaultPerson: Al}}");
    // The default person is not seated during loading but in the next frame, when the rest of the
    // scene exists.
    EXPECT_FALSE(SeatNamed("B").IsFilled());
    app.Step();
    EXPECT_EQ(SeatNamed("B").GetEntity(), &Entity("Al"));
    EXPECT_FALSE(queue.IsWaiting(Entity("Al")));
    // B is filled, which leaves A as the one empty seat in the repository.
    EXPECT_EQ(GetAsset<Seats::SeatRepository>("seating/seat-repository").GetEmptySeat(), &SeatNamed("A"));
}

TEST_F(SeatScene, ANewcomerWhoseSeatIsTakenKeepsWaiting) {
    Load(R"(
  First: {SetSeatOnStart: {movableEntity: Al, seat: A, peopleQueue: seating/people-queue}}
  Second: {SetSeatOnStart: {movableEntity: Bo, seat: A, peopleQueue: seating/people-queue}})");
    // Activation is what makes each newcomer try for the seat, so this order decides that Al gets
    // it and Bo is turned away.
    Entity("Al").Activate();
    Entity("Bo").Activate();
    EXPECT_EQ(SeatNamed("A").GetEntity(), &Entity("Al"));
    // Bo is first in the queue because Al left it on sitting down.
    EXPECT_EQ(queue.GetFirstMovableEntity(), &Entity("Bo"));
    EXPECT_EQ(Entity("Bo").GetSeat(), nullptr);
}

TEST_F(SeatScene, FoldingASeatMovesItsOccupantAndOnlyATapRescores) {
    Load(R"(
  Hinge:
    InteractiveElement: {}
    InteractiveSeat: {interactiveElement: ., seat: A, standingType: seat-types/standing, sittedType: seat-types/seat,
                      seatPosClosed: [0, -0.25], sittedObjects: [Cushion]}
  Cushion: {})");
    app.Step();
    const auto& passenger = app.Find<People::Person>("Al");
    SeatNamed("A").FillSeat(Entity("Al"));

    // Folding turns the seat into a standing place. Al moves to the closed position, a quarter
    // unit down, loses his wish to sit, and the cushion is hidden.
    app.Find<Seats::InteractiveSeat>("Hinge").PlayAnimation();
    EXPECT_EQ(passenger.Owner().Position(), (Vector2{0, -0.25F}));
    EXPECT_FALSE(passenger.IsPerfectScore() || app.Find("Cushion").IsActive());

    app.Find<Seats::InteractiveSeat>("Hinge").SetActive(true);
    EXPECT_FALSE(SeatNamed("A").IsStandingPlace());
    // The seat can be sat on again, but SetActive restores the state without scoring, so Al keeps
    // the score from when it was folded.
    EXPECT_FALSE(passenger.IsPerfectScore());
}

TEST_F(SeatScene, ALiftedPlateClearsItsWholeRing) {
    // The plate in seat 1 serves its neighbours on both sides, seats 0 and 2, but not seat 3. Seat
    // 0 starts with a pie of its own and still ends up with the same food as seat 2.
    const SeatMap map(app, ".@food=pie Plate,plate=soup . .");
    EXPECT_EQ(map.At(0).GetFood(), map.At(2).GetFood());
    EXPECT_TRUE(map.At(2).GetFood() && !map.At(3).GetFood());
    Entity("Plate").LeaveSeat();
    // Lifting the plate also leaves seat 0 without food; its earlier pie does not come back.
    EXPECT_FALSE(map.At(0).GetFood() || map.At(1).GetFood() || map.At(2).GetFood());
}

TEST_F(SeatScene, AWaitingEntityKeepsTheCellItStandsOnOrTakesTheFirstFreeOne) {
    Load();
    EXPECT_EQ(queue.RemoveFromQueue(Entity("Bo")), (Vector2Int{1, 0}));
    // Bo keeps cell 2, which is free. Position 3 lies beyond the three cells and cell 0 is Al's,
    // so in both cases he gets cell 1, the first free one.
    for (const auto& [standsOn, takes] : {std::pair{2, 2}, {3, 1}, {0, 1}}) {
        Entity("Bo").MoveTo(queue.GetWorldPosition({standsOn, 0}, false));
        queue.AddMovableEntity(Entity("Bo"));
        EXPECT_EQ(Entity("Bo").Owner().Position(), queue.GetWorldPosition({takes, 0}, false));
        // Taking Bo out again frees the cell for the next round.
        EXPECT_EQ(queue.RemoveFromQueue(Entity("Bo")), (Vector2Int{takes, 0}));
    }
}

TEST_F(SeatScene, AChosenCellSnapsToTheNearestAndRefusesIfThatIsTaken) {
    Load();
    // The nearest cell to (1, 4) is (1, 0), where Bo waits, so the item is refused instead of
    // moved along. The nearest to (7, 1) is (2, 0), which is free.
    queue.AddMovableEntity({1, 4}, Entity("Case"));
    EXPECT_FALSE(queue.IsWaiting(Entity("Case")));
    queue.AddMovableEntity({7, 1}, Entity("Case"));
    EXPECT_EQ(queue.GetMovableEntity({2, 0}), &Entity("Case"));

    Entity("Al").Owner().Destroy();
    app.Step();
    // Bo and Case remain: a destroyed entity drops out of the queue by itself.
    EXPECT_EQ(queue.PeopleInSideWalk(), 2);
}

TEST_F(SeatScene, ASidewalksTagSaysWhatItAccepts) {
    Load();
    // An unknown tag accepts nobody, unlike Untagged, which accepts both kinds.
    for (const auto& [tag, takesPassengers, takesItems] : {std::tuple{"Untagged", true, true},
                                                           {"PersonOnly", true, false},
                                                           {"ObjectOnly", false, true},
                                                           {"Other", false, false}}) {
        app.Find("Sidewalk").SetTag(tag);
        EXPECT_EQ(queue.IsValidValidForSidewalk(&Entity("Al")), takesPassengers) << tag;
        EXPECT_EQ(queue.IsValidValidForSidewalk(&Entity("Case")), takesItems) << tag;
    }
}

TEST(SeatGrid, IsAskedRowFirstAndHasNoSeatOutsideOrInAGap) {
    Testing::GameApp app;
    const SeatMap map(app, ". # . / . . .");
    const auto& grid = GetAsset<SeatBaking::CurrentSeatsLocator>("seating/current-seats");
    EXPECT_EQ(grid.GetSeat(1, 2), &map.At(1, 2));
    EXPECT_EQ(std::pair(map.At(1, 2).Row(), map.At(1, 2).Column()), std::pair(1, 2));
    // A gap, then positions past each edge. Each index needs its own range check: with three
    // columns, row 0 column 3 would otherwise land on the cell of row 1 column 0, and row 1 column
    // -1 on row 0 column 2.
    for (const auto& [row, column] : {std::pair{0, 1}, {2, 0}, {0, 3}, {-1, 0}, {1, -1}}) {
        EXPECT_EQ(grid.GetSeat(row, column), nullptr);
    }
}

TEST(SeatGrid, BakesFreelyPlacedSeatsIntoRowsFromTheTop) {
    // The expected text gives each cell the index of its place in the list, or a dot for none, and
    // ends each row with a slash. The highest places come first.
    struct Case {
        std::vector<SeatBaking::SeatPlace> places;
        SeatBaking::BakeOptions options;
        const char* rows;
    };
    // Small differences are evened out: heights 1 and 1.05 share a row, and a step of 1.5 leaves
    // no gap where a step of 2.5 leaves two empty cells. By default the last place marked true
    // moves up against the row above it and the empty row ends up last; with discardStandingPlace
    // off it stays below the gap. A marked place at the very top is dropped from the grid.
    for (const Case& layout : {Case{{{{0, 0}}, {{1, 0}}}, {}, "01/"},
                               {{{{0, 0}}, {{1, 0}}}, {.extraSpace = {1, 0}}, "0.1/"},
                               {{{{0, 0}}, {{0, 1}}, {{2, 1.05F}}}, {}, "12/0./"},
                               {{{{0, 0}}, {{1, 0}}, {{2.5F, 0}}}, {}, "012/"},
                               {{{{0, 0}}, {{1, 0}}, {{3.5F, 0}}}, {}, "01..2/"},
                               {{{{0, 3}}, {{0, 2}}, {{0, 0}, true}}, {}, "0/1/2/./"},
                               {{{{0, 3}}, {{0, 2}}, {{0, 0}, true}}, {.discardStandingPlace = false}, "0/1/./2/"},
                               {{{{0, 2}, true}, {{0, 1}}, {{0, 0}}}, {}, "./1/2/"},
                               {{}, {}, ""}}) {
        const Extensions::TArray<int> grid = SeatBaking::BakeGrid(layout.places, layout.options);
        std::string rows;
        // With no places the array is empty and the body does not run, so the width is not used as
        // a divisor.
        for (int cell = 0; const int index : grid.Array()) {
            rows += index == SeatBaking::NoSeat ? "." : std::to_string(index);
            if (++cell % grid.Size().x == 0) rows += "/";
        }
        EXPECT_EQ(rows, layout.rows);
    }
}

}  // namespace
