/*
 * Moves passengers and a bag between bus seats and a full sidewalk and checks where they end up.
 * Bus prepares the scene and the queue, the simulated player grabs, points and drops, and Where
 * reports the place of one entity. Events and flags fired by the tests put the game into driving,
 * paused or dialog states. The last tests leave dragging aside and look at the marks shown on
 * pointing, at taps, and at the pull of the gamepad cursor towards targets.
 */
#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/SideWalk.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/game/MovePerson/Stage.h"

namespace {

using namespace Engine;
using Testing::InputStyle;
using Testing::Nowhere;
using Testing::Player;

// Ann and Bob sit on A and B, Fay cannot be moved from F, and the bag lies on the rack, which takes only items.
// Cat and Dan fill the two cells of the sidewalk.
constexpr const char* Scene = R"(
  Interaction: {template: level/interaction}
  Stop: {template: level/stop, with: {at: [-4, -4], cells: [[0, 0], [3, 0]], area: [5, 2], middle: [2, 1]}, BusStop: ~}
  Prop: {template: props/base, position: [6, -3]}
  A: {template: seats/bus, position: [-6, 1], Seat: {defaultPerson: Ann}}
  B: {template: seats/bus, position: [-4, 1], Seat: {defaultPerson: Bob}}
  Free: {template: seats/bus, position: [-2, 1], tag: PersonOnly}
  F: {template: seats/bus, position: [0, 1], Seat: {defaultPerson: Fay}}
  Rack: {template: seats/bus, position: [2, 1], tag: ObjectOnly, Seat: {defaultPerson: Bag}}
  Ann:
    template: people/passenger
    Person: {traitsExtra: [{trait: traits/sit-with, person: Bob}, {trait: traits/avoid, person: Fay}]}
  Bob: {template: people/passenger}
  Cat: {template: people/passenger}
  Dan: {template: people/passenger}
  Fay: {template: people/passenger, Person: {canBeMoved: false}}
  Bag: {template: people/item, MovableObject: {owner: Bob}})";

// Cat waits here, being the first to join the queue.
const Player::Aim FirstCell = Player::InWorld({-3.5F, -3.2F});

class Bus : public Testing::Stage {
public:
    // The sidewalk is enabled before Cat and Dan are queued, so that there are cells for them to
    // stand in. The three frames let them take their places before the player acts.
    explicit Bus(InputStyle style) : Stage(style, Scene) {
        Find<MovePerson::SideWalk>("SideWalk").EnableSideWalk();
        for (const char* name : {"Cat", "Dan"}) Queue().AddMovableEntity(Find<People::MovableEntity>(name));
        Step(3);
        player.TakeUp();
    }

    static MovePerson::PeopleQueue& Queue() { return GetAsset<MovePerson::PeopleQueue>("seating/people-queue"); }

    Player::Aim Over(const std::string& seat) const {
        return Player::InWorld(Find(seat).Position() + Vector2{0, 0.4F});
    }

    /// A seat's name, "sidewalk" or "held"; two of them, or "lost", when something has gone wrong.
    std::string Where(const std::string& name) const {
        const auto& entity = Find<People::MovableEntity>(name);
        std::string places = Queue().IsWaiting(entity) ? "sidewalk" : "";
        for (const Seat* seat : Global<World>().FindAll<Seat>()) {
            if (seat->GetEntity() == &entity) places += seat->Owner().Name();
        }
        if (!places.empty()) return places;
        return GetAsset<MovePerson::MovePeopleMode>("pointer/move-people").IsPersonSelected() ? "held" : "lost";
    }
};

TEST(DragAndDrop, SeatsAWaitingPassengerWithEveryInput) {
    using enum InputStyle;
    for (const InputStyle style : {Mouse, Tap, Touch, Keyboard, Gamepad}) {
        SCOPED_TRACE(NamesOf(style)[static_cast<int>(style)]);
        Bus bus(style);
        // Grabbing, pointing and dropping are separate steps here so that the state in between can
        // be checked, with Cat in the hand and the arrow showing.
        bus.player.Grab(bus.At("Cat"));
        bus.player.PointAt(bus.Over("Free"));
        EXPECT_EQ(bus.Where("Cat"), "held");
        EXPECT_TRUE(bus.Shows("DropArrow/Drop"));
        bus.player.Drop(bus.Over("Free"));
        EXPECT_EQ(bus.Where("Cat"), "Free");
        EXPECT_EQ(bus.Find("Cat").Rotation(), 0);
        EXPECT_FALSE(bus.Shows("DropArrow"));
    }
}

TEST(DragAndDrop, ADropSwapsOrIsRefused) {
    struct Case {
        const char *who, *onto, *endsUp, *other, *otherEndsUp;
    };
    // A drop swaps when both can take each other's place: Ann onto B sends Bob to A, and Cat onto
    // B sends Bob to the sidewalk. Otherwise everybody stays put. Fay is fixed, the rack refuses
    // Ann, and Free, which is for people, refuses the bag.
    for (const Case& each : {Case{"Ann", "B", "B", "Bob", "A"},
                             {"Cat", "B", "B", "Bob", "sidewalk"},
                             {"Ann", "first cell", "sidewalk", "Cat", "A"},
                             {"Ann", "A", "A", "Bob", "B"},
                             {"Ann", "Prop", "A", "Bob", "B"},
                             {"Ann", "F", "A", "Fay", "F"},
                             {"Fay", "Free", "F", "Ann", "A"},
                             {"Ann", "Rack", "A", "Bag", "Rack"},
                             {"Bag", "Free", "Rack", "Ann", "A"},
                             // Neither of these two passengers could take the bag's place on the rack.
                             {"Bag", "B", "Rack", "Bob", "B"},
                             {"Bag", "first cell", "Rack", "Cat", "sidewalk"}}) {
        for (const InputStyle style : {InputStyle::Mouse, InputStyle::Tap}) {
            SCOPED_TRACE(Format("{0} onto {1} by {2}", each.who, each.onto, NamesOf(style)[static_cast<int>(style)]));
            Bus bus(style);
            // The first cell is not an object that Over could find, so it has an aim of its own.
            // The std::string makes this a comparison of text instead of pointers.
            bus.player.Drag(bus.At(each.who), each.onto == std::string("first cell") ? FirstCell : bus.Over(each.onto));
            // With tap to hold, a swap leaves the other passenger in the hand. Pausing empties the
            // hand, so both inputs can be held to the same final places.
            Testing::Event("open-pause-menu").Fire();
            EXPECT_EQ(bus.Where(each.who), each.endsUp);
            EXPECT_EQ(bus.Where(each.other), each.otherEndsUp);
        }
    }
}

TEST(DragAndDrop, TapToHoldPassesEachOccupantToTheHandAndTheLastFindsTheVacatedSeat) {
    Bus bus(InputStyle::Tap);
    bus.player.Drag(bus.At("Ann"), FirstCell);
    EXPECT_EQ(bus.Where("Cat"), "held");
    bus.player.Drop(bus.Over("B"));
    EXPECT_EQ(bus.Where("Bob"), "held");
    // Ann has Cat's cell and Cat has Bob's seat, so A, which Ann left at the start, is the place
    // this chain has open. Bob goes there although Free is empty too.
    bus.player.Drop(Nowhere);
    EXPECT_EQ(bus.Where("Ann") + " " + bus.Where("Cat") + " " + bus.Where("Bob"), "sidewalk B A");
}

TEST(DragAndDrop, WhoeverLosesTheSeatWhileInTheHandWaits) {
    Bus bus(InputStyle::Mouse);
    bus.player.Grab(bus.At("Ann"));
    Input::Queue(ControlEvent::Press(Control::KeyF9));
    bus.Run(1);
    // A drop over nothing normally returns Ann to A. After the key press and the second that
    // follows, that seat is no longer Ann's, so the sidewalk has to take Ann even though Cat and
    // Dan fill its cells.
    bus.player.Drop(Nowhere);
    EXPECT_EQ(bus.Where("Ann"), "sidewalk");
}

TEST(DragAndDrop, TheLeanSurvivesAFrameWithoutTimeAndSettles) {
    Bus bus(InputStyle::Mouse);
    bus.player.Grab(bus.At("Ann"));
    bus.player.PointAt(Nowhere);
    // A frame of zero length would turn a speed found by dividing by time into infinity or NaN.
    // NaN fails both this comparison and the one after settling.
    bus.Step(1, 0);
    EXPECT_LT(bus.Find("Ann").Rotation(), -10);
    bus.Run(2);
    EXPECT_NEAR(bus.Find("Ann").Rotation(), 0, 0.1);
}

TEST(DragAndDrop, NothingIsPickedUpWhileDrivingOrBehindADialog) {
    Bus bus(InputStyle::Mouse);
    auto& dialog = Testing::Flag("dialog-open");
    const auto tryToMove = [&] {
        bus.player.Drag(bus.At("Ann"), bus.Over("Free"));
        return bus.Where("Ann");
    };
    Testing::Event("complete-round").Fire();
    EXPECT_EQ(tryToMove(), "A");
    // Driving has to end before the dialog opens, so that the dialog alone can be what stops the
    // next attempt. The final attempt shows that the gesture itself works.
    Testing::Event("round-started").Fire();
    dialog.SetValue(true);
    EXPECT_EQ(tryToMove(), "A");
    dialog.SetValue(false);
    EXPECT_EQ(tryToMove(), "Free");
}

TEST(Pointing, MarksWhoAPassengerOrABagCaresAbout) {
    Bus bus(InputStyle::Mouse);
    const auto marks = [&] { return std::pair(bus.Shows("Bob/GoodMark"), bus.Shows("Fay/BadMark")); };
    bus.player.PointAt(bus.At("Ann"));
    // Ann wants to sit with Bob and to avoid Fay, which gives one good and one bad mark. The bag
    // has an owner, Bob, and nobody to avoid.
    EXPECT_EQ(marks(), std::pair(true, true));
    bus.player.PointAt(Nowhere);
    EXPECT_EQ(marks(), std::pair(false, false));
    bus.player.PointAt(bus.At("Bag"));
    EXPECT_EQ(marks(), std::pair(true, false));
}

TEST(Pointing, ATapShowsAPassengerOrPlaysAPropUnlessDriving) {
    Bus bus(InputStyle::Touch);
    int plays = 0;
    bus.Find<InteractiveElements::InteractiveElement>("Prop").OnPlay.Register(&bus, [&] { ++plays; });
    bus.player.Click(bus.At("Prop"));
    Testing::Event("complete-round").Fire();
    bus.player.Click(bus.At("Ann"));
    EXPECT_TRUE(bus.Shows("TouchRing"));
    EXPECT_EQ(bus.Where("Ann"), "A");
    // Tapping the prop while driving takes the ring off Ann but must not play it, so the count
    // stays at the one play from before the round was completed.
    bus.player.Click(bus.At("Prop"));
    EXPECT_FALSE(bus.Shows("TouchRing"));
    EXPECT_EQ(plays, 1);
}

TEST(CursorAssist, GlidesToTheNearestTargetOrAfterAFlickToTheNext) {
    Bus bus(InputStyle::Gamepad);
    // Gives the cursor half a second to glide and then asks whether it lies within one unit of the
    // target's handle, with both positions in pointer coordinates.
    const auto restsOn = [&](const std::string& name) {
        bus.Run(0.5F);
        const Vector2 handle = Player::InWorld(bus.Find(name + "/Handle").Position())();
        return Distance(Input::Read(Control::VirtualMousePosition), handle) < 1;
    };
    bus.player.PointAt(Player::At(bus.Find("Ann"), {0.3F, 0.4F}));
    EXPECT_TRUE(restsOn("Ann"));

    // A push to the right for four frames and then a centred stick make up the flick. From Ann on
    // A the next target that way is Bob on B.
    for (const Vector2 stick : {Vector2{1, 0}, Vector2{}}) {
        Input::Queue(ControlEvent{Control::LeftStick, stick});
        bus.Step(4);
    }
    EXPECT_TRUE(restsOn("Bob"));

    // With Bob in the hand the cursor must not be drawn to Ann, even from the very spot where it
    // was drawn before.
    bus.player.Grab(bus.At("Bob"));
    bus.player.PointAt(Player::At(bus.Find("Ann"), {0.3F, 0.4F}));
    EXPECT_FALSE(restsOn("Ann"));

    // Bob is dropped first, so that the flag alone can explain why the cursor stays where it is.
    bus.player.Drop(Nowhere);
    Testing::Flag("cursor-assist").SetValue(false);
    bus.player.PointAt(Player::At(bus.Find("Ann"), {0.3F, 0.4F}));
    EXPECT_FALSE(restsOn("Ann"));
}

}  // namespace
