/*
 * Checks that air conditioning, street lights and a speaker give their seats the right
 * characteristics, and that the passenger Nat is scored accordingly. Each test builds a level of
 * three seats in a row, operates the object by a tap, a restore or a change of passengers, and
 * reads the characteristic back as a short string. A tap and a restore take different paths: both
 * change the seats, but they need not both score them again.
 */
#include <gtest/gtest.h>

#include "game/Achievements/AchievementConfig.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatCharacteristic.h"
#include "game/Seats/SeatObjects/SeatObject.h"
#include "tests/Fixtures/LevelApp.h"

namespace {

using InteractiveElements::InteractiveElement;
using InteractiveElements::InteractiveElementBinaryStateListener;
using Testing::LevelApp;

/// Three seats in a row, the given objects, and Nat with one wish.
std::string Row(const std::string& wish, const std::string& objects) {
    // The rings are empty, so no seat has neighbours and Nat's score depends on his own seat. The
    // objects text follows the colon directly and has to bring its own line break and indentation.
    return R"(
venue: bus
seats: W W W
rings: {first: [], second: [], third: []}
stops:
  - boarding:
      - {name: Moss, look: otter, wishes: [musician]}
      - {name: Reed, look: frog}
      - {name: Nat, look: hare, wishes: [)" +
           wish + "]}\n  - {}\nobjects:" + objects;
}

/// One letter a seat: x where it has the characteristic.
std::string Where(const LevelApp& app, const std::string& key) {
    const auto& characteristic = Engine::GetAsset<Seats::SeatCharacteristic>("characteristics/" + key);
    std::string row;
    // The string always has three letters, so "xx." means the first two seats have the
    // characteristic.
    for (const char* seat : {"r0c0", "r0c1", "r0c2"})
        row += app.Find<Seat>(seat).HasSeatCharacteristic(characteristic) ? 'x' : '.';
    return row;
}

bool NatIsHappy(const LevelApp& app) {
    return app.Find<People::TraitableEntity>("Nat").IsPerfectScore();
}

TEST(AirConditioning, ScoresItsSeatsAgainOnATapButNotOnARestore) {
    LevelApp app(
        Row("cool", "\n  Cooler: {template: props/air-conditioning, with: {seats: [r0c0, r0c1], running: true}}"));
    app.Sit("Nat", "r0c0");
    EXPECT_EQ(Where(app, "cold"), "xx.");
    EXPECT_TRUE(NatIsHappy(app));

    // A tap switches the cooler off and scores its seats at once, so Nat loses his wish
    // immediately.
    app.Find<InteractiveElement>("Cooler").Play();
    EXPECT_EQ(Where(app, "cold"), "...");
    EXPECT_FALSE(NatIsHappy(app));

    app.Find<Seats::SeatObjects::SeatObject>("Cooler").SetActive(true);
    EXPECT_EQ(Where(app, "cold"), "xx.");
    // The restore makes the seat cold again, yet Nat keeps his old score: restoring does not
    // trigger scoring.
    EXPECT_FALSE(NatIsHappy(app));
}

TEST(StreetLights, KeepOneLitWithMosquitoesExactlyUnderIt) {
    // Both lamps cover r0c1, so it must keep its mosquitoes when the light passes from one to the
    // other.
    LevelApp app(Row("no-mosquitoes", R"(
  West: {template: props/street-light, with: {seats: [r0c0, r0c1], startsDark: false}}
  East: {template: props/street-light, with: {seats: [r0c1, r0c2]}}
  Lights: {StreetLightHandler: {streetLights: [West, East]}}
)"));
    const auto restore = [&app](const char* lamp, bool lit) {
        // For a lamp the active state is the dark one, hence the negation.
        app.Find<InteractiveElementBinaryStateListener>(lamp).SetActive(!lit);
    };
    EXPECT_EQ(Where(app, "mosquitoes"), "xx.");
    app.Find<InteractiveElement>("East").Play();
    EXPECT_EQ(Where(app, "mosquitoes"), ".xx");
    // A tap on the lit lamp hands the light back to the other one.
    app.Find<InteractiveElement>("East").Play();
    EXPECT_EQ(Where(app, "mosquitoes"), "xx.");

    // A save may restore the lamps in either order.
    restore("West", false);
    restore("East", true);
    EXPECT_EQ(Where(app, "mosquitoes"), ".xx");
    // Here both lamps are lit for a moment, where the first order left both dark. Switching East
    // off must not take the mosquitoes from r0c1, which West still lights.
    restore("West", true);
    restore("East", false);
    EXPECT_EQ(Where(app, "mosquitoes"), "xx.");
}

TEST(Speaker, PlaysMusicOrNoiseAsTheBandChanges) {
    LevelApp app(Row("dances", R"(
  Speaker:
    Animator: {controller: test/still}
    Speaker:
      seats: [r0c2]
      musicianSeats: [r0c0]
      animator: .
      musicCharacteristic: characteristics/music-1
      noiseCharacteristic: characteristics/noise-1
      seatUpdater: seating/updater
      badMusic: achievements/music-bad
)"),
                 "still: {type: AnimatorController, states: [{name: Still}]}");
    const auto& badMusic = Engine::GetAsset<Achievements::AchievementConfig>("achievements/music-bad");
    app.Sit("Nat", "r0c2");
    app.Sit("Moss", "r0c0");
    // The first three letters are music and the last three noise, so "..x..." is music at r0c2 and
    // no noise.
    EXPECT_EQ(Where(app, "music-1") + Where(app, "noise-1"), "..x...");
    EXPECT_TRUE(NatIsHappy(app));
    EXPECT_FALSE(badMusic.Completed());

    // The seat changes hands without standing empty, so the speaker never stops.
    app.Find<Seat>("r0c0").FillSeat(app.Find<People::TraitableEntity>("Reed"));
    // Reed lacks Moss's musician trait, so the same seat now hears noise instead, which also
    // completes the achievement.
    EXPECT_EQ(Where(app, "music-1") + Where(app, "noise-1"), ".....x");
    EXPECT_FALSE(NatIsHappy(app));
    EXPECT_TRUE(badMusic.Completed());

    // Reed moves off the musician's seat and leaves it empty, so both music and noise stop.
    app.Sit("Reed", "r0c1");
    EXPECT_EQ(Where(app, "music-1") + Where(app, "noise-1"), "......");
}

}  // namespace
