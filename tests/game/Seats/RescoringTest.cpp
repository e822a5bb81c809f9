/*
 * Checks which seats SeatUpdater scores again after a change, and which complaint bubbles are
 * raised or taken back as a result. A SeatMap is built from a line of text, where a dot is an
 * empty seat, # a gap and / a new row. The fixture records the notification events and the size of
 * each batch of updated seats, and the tests compare those records.
 */
#include <gmock/gmock.h>

#include "game/Seats/SeatUpdater.h"
#include "tests/Fixtures/SeatMap.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Engine::GetAsset;
using Seats::SeatUpdater;
using testing::ElementsAre;
using Testing::SeatMap;
using Record = std::shared_ptr<Events::NotificationDto>;

/// Who complains, and where the bubble goes: "Al<^!" is moved left and up, and is at the main seat.
std::string Describe(const Events::ComplainNotificationDto& bubble) {
    return bubble.Person().Entity()->Name() + (bubble.MoveLeft ? "<" : "") + (bubble.MoveRight ? ">" : "") +
           (bubble.GoUp ? "^" : "") + (bubble.GoDown ? "v" : "") + (bubble.IsMainSeat ? "!" : "");
}

// Derives from Object so that the fixture itself can be the owner of its registrations.
class Rescoring : public testing::Test, public Engine::Object {
protected:
    // Mostly called once the map is built, so that what happens while people are being seated is
    // not recorded.
    void Listen() {
        GetAsset<Events::NotificationEvent>("events/show-notification").Register(this, [this](const Record& record) {
            // The cast to a reference throws for another kind of notification, so an unexpected
            // one fails the test.
            shown.push_back(Describe(dynamic_cast<Events::ComplainNotificationDto&>(*record)));
        });
        GetAsset<Events::NotificationEvent>("events/hide-notification").Register(this, [this](const Record& record) {
            hidden.push_back(record->Person().Entity()->Name());
        });
        updater.SeatsUpdated.Register(this, [this](SeatSpan seats) { batches.push_back(seats.size()); });
    }

    Testing::GameApp app;
    SeatUpdater& updater = GetAsset<SeatUpdater>("seating/updater");
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::size_t> batches;
};

TEST_F(Rescoring, ReachesTheRingsAndThoseOfANeighbourWhoChangesOthers) {
    Listen();
    // A seat between gaps updates just itself. In the 3 by 3 block a corner seat reaches 5 seats,
    // and a neighbour who chats adds one more, because that neighbour's own effect on others may
    // have changed.
    for (const auto& [text, seats] :
         {std::pair{". # #", 1U}, {". Bo . / . . . / . . .", 5U}, {". chat . / . . . / . . .", 6U}}) {
        const SeatMap map(app, text);
        batches.clear();
        map.At(0).UpdateNeighbours();
        // The second batch is the fixed set, which here is empty.
        EXPECT_THAT(batches, testing::UnorderedElementsAre(seats, 0U)) << text;
    }
}

TEST_F(Rescoring, BubblesAreRaisedNearestFirstAndStepAroundEachOther) {
    const SeatMap map(app, "Al,window . Bo,window Cy,window . . . Di,window / . . . Ed,window");
    Listen();
    map.At(3).UpdateNeighbours();
    // Cy in seat 3 is the main seat and comes first. Bo and Ed are one seat away, Al three and Di
    // four.
    EXPECT_THAT(shown, ElementsAre("Cy>^!", "Bov", "Ed", "Al<^", "Di"));

    shown.clear();
    // Given a list, the updater voices just these two, in order, and neither is marked as the main
    // seat.
    updater.UpdateSeats(SeatList{map.At(0), map.At(3)});
    EXPECT_THAT(shown, ElementsAre("Al<^", "Cy>v"));
}

TEST_F(Rescoring, NobodyComplainsOfALiftOrWithComplaintsOff) {
    const SeatMap map(app, "Al,company Bo .");
    Listen();
    map["Bo"].LeaveSeat();
    EXPECT_FALSE(map["Al"].IsPerfectScore());
    // Complaints are still switched on, so the silence after the lift is not due to the flag.
    EXPECT_TRUE(Testing::Flag("can-show-complains").Value());

    Testing::Number("complain-chance").SetValue(0);
    SeatMap::Move(map["Bo"], map.At(2));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Rescoring, AtHalfChanceAboutHalfTheComplaintsAreVoiced) {
    const SeatMap map(app, "window,aisle");
    Listen();
    Testing::Number("complain-chance").SetValue(0.5F);
    for (int i = 0; i < 400; ++i) map.At(0).UpdateNeighbours();
    // With 400 tries at one half the standard deviation is 10, so a margin of 40 makes a chance
    // failure very unlikely.
    EXPECT_NEAR(static_cast<double>(shown.size()), 200, 40);
}

TEST_F(Rescoring, AComplaintIsTakenBackOnceWhenItsWishIsMet) {
    const SeatMap map(app, "Al,company . Bo");
    Listen();
    SeatMap::Move(map["Bo"], map.At(1));
    // Scoring again while the wish is still met must not send a second hide event.
    map.At(1).UpdateNeighbours();
    EXPECT_THAT(hidden, ElementsAre("Al"));
}

TEST_F(Rescoring, TwoFixedSetsDoNotAnswerEachOtherForEver) {
    const SeatMap map(app, "Al@off-grid .");
    app.Load("ForceUpdateSeatEveryUpdate: {seatUpdater: seating/updater, seats: []}");
    Listen();
    map.At(1).UpdateNeighbours();
    // If each fixed set's batch set off the other's, the call above would go on without end; a
    // handful of batches is enough.
    EXPECT_LE(batches.size(), 5U);
}

}  // namespace
