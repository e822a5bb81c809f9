/*
 * Plays levels partway, edits or forges the saved progress, loads the level again and checks where
 * passengers, blocks, dirt and score end up. The Resume fixture does the playing once per test and
 * keeps a copy of the progress, whose records are found by the ID of the matching entity in the
 * running scene. A test changes a record, puts the progress on the level and re-enters it. The
 * tests without the fixture use levels of their own, laid out so that places are scarce or saved
 * positions differ from scripted ones.
 */
#include <gtest/gtest.h>

#include "game/Blocks/GridParent.h"
#include "game/Blocks/ObjectParent.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/Levels/LevelData.h"
#include "game/MidProgress/MidProgressEntityLoader.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"
#include "game/UI/BusSceneManagement.h"
#include "tests/Fixtures/LevelApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using namespace Levels::SaveData::EntitiesSaveData;
using Levels::SaveData::LevelMidProgress;
using Names = std::vector<std::string>;
using Testing::LevelApp;

constexpr auto FourStops = R"(
venue: bus
seats: W W W F W
stops:
  - boarding:
      - {name: Moss, look: otter, wishes: [popcorn], leaves: 1}
      - {name: Nat, look: hare, wishes: [stand], seat: [0, 1]}
  - boarding: [{name: Reed, look: frog, wishes: [window], seat: [0, 2]}]
  - boarding: [{name: Hazel, look: owl}]
  - {}
)";

/// Played as far as stop 2, with both pre-seated passengers moved.
struct Resume : ::testing::Test {
    // Moss leaves at the first stop, so r0c0 is empty but used by the time the progress is copied.
    // The copy is taken after the second stop, which makes it a save at stop 2 with Nat on r0c3
    // and Reed on r0c1.
    Resume() {
        app.Sit("Moss", "r0c0");
        app.CompleteStop();
        // Counting columns from 0, r0c3 is the F in "W W W F W". Its hinge is played before Nat is
        // seated there.
        app.Find<InteractiveElements::InteractiveElement>("r0c3/Facing/Look/Hinge").Play();
        app.Sit("Nat", "r0c3");
        // Nat started on r0c1, so moving Nat first leaves that seat empty for Reed.
        app.Sit("Reed", "r0c1");
        app.CompleteStop();
        saved = *app.Level().MidLevelProgress();
    }

    // Returns a reference to the stored pointer, so a test can swap the whole record as well as
    // edit it. The entity must exist in the current scene, and at throws if the progress holds no
    // record for its ID.
    std::shared_ptr<ObjectSaveData>& RecordOf(const std::string& name) {
        return saved.ObjectSaveDatas->at(app.Find<MidProgress::MidProgressEntityLoader>(name).ID());
    }
    // The cast is to a reference and throws std::bad_cast when the record is of another type, so
    // this cannot be used on a passenger whose record has been replaced by a DirtySaveData.
    int& SavedSeatOf(const std::string& name) {
        return dynamic_cast<EntitySaveData&>(*RecordOf(name)).PositionData.SeatID;
    }

    // The progress has to be on the level before it is entered again, because entering is what
    // applies it.
    void ResumeFrom(const LevelMidProgress& progress) {
        app.Level().SetMidProgressData(progress);
        app.Reenter();
    }
    Names Places() const { return {app.PlaceOf("Nat"), app.PlaceOf("Reed"), app.PlaceOf("Hazel")}; }

    LevelApp app{FourStops};
    LevelMidProgress saved;
};

TEST_F(Resume, BringsBackSeatsDirtPropsVerdictsAndScore) {
    const int score = Testing::Integer("current-score").Value();
    const int maximum = Testing::Integer("max-score").Value();
    // Hazel sits down after the save was made, so the seat must be forgotten and Hazel must be
    // waiting again after the reload.
    app.Sit("Hazel", "r0c4");
    app.Reenter();

    EXPECT_EQ(Places(), (Names{"r0c3", "r0c1", "waiting"}));
    EXPECT_FALSE(app.Exists("Moss"));
    // The level script seats Reed on r0c2, but the save has Reed on r0c1. The scripted seat must
    // not be filled as well.
    EXPECT_FALSE(app.Find<Seat>("r0c2").IsFilled());
    EXPECT_TRUE(app.Find<Seat>("r0c0").IsDirty());
    EXPECT_TRUE(app.Find<People::TraitableEntity>("Nat").IsPerfectScore());
    EXPECT_EQ(app.Find("Vehicle").Position().x, app.Find("Stop 2").Position().x);
    EXPECT_EQ(Testing::Integer("current-score").Value(), score);
    EXPECT_EQ(Testing::Integer("max-score").Value(), maximum);
}

TEST_F(Resume, DropsAStopOrScoreThatTheLevelCannotHave) {
    // The level's maximum is 7, of which 3 are still to be won at stop 2.
    for (const auto& [stop, score] : {std::pair{3, 0}, {99, 0}, {2, -1}, {2, 99}, {2, 5}}) {
        ResumeFrom({stop, score, saved.ObjectSaveDatas});
        EXPECT_EQ(app.TakeErrors().size(), 1) << stop << ' ' << score;
        // A refused save is dropped whole: the level begins again at stop 0 with Moss still to be
        // seated, although the records passed in were good ones.
        EXPECT_EQ(Testing::Integer("current-stop").Value(), 0);
        EXPECT_EQ(app.PlaceOf("Moss"), "waiting");
        EXPECT_FALSE(app.Level().HasMidLevelProgress());
    }
}

TEST_F(Resume, LeavesAPassengerWhoseRecordIsUselessWithinReach) {
    // No seat has this ID, and the next line adds a null record under a key that belongs to
    // nobody. Neither may disturb Reed, whose record is intact.
    SavedSeatOf("Nat") = 12345;
    (*saved.ObjectSaveDatas)[777] = nullptr;
    ResumeFrom(saved);
    EXPECT_EQ(Places(), (Names{"waiting", "r0c1", "waiting"}));
    // Waiting is not enough: Nat boarded at the first stop but has to stand near the stop the bus
    // has reached, or the player could not pick Nat up.
    EXPECT_NEAR(app.Find("Nat").Position().x, app.Find("Stop 2").Position().x, 5);

    // A record of another type under Nat's ID must be reported and then treated like a missing
    // one.
    RecordOf("Nat") = std::make_shared<DirtySaveData>();
    ResumeFrom(saved);
    EXPECT_EQ(app.TakeErrors(), Names{"SAVE DATA NOT THE CORRECT TYPE"});
    EXPECT_EQ(app.PlaceOf("Nat"), "waiting");
}

TEST_F(Resume, GivesASeatNamedTwiceToOnlyOne) {
    SavedSeatOf("Nat") = SavedSeatOf("Reed");
    ResumeFrom(saved);
    // Either passenger may win the seat. What counts is that one of them does and that the other
    // still gets some place.
    EXPECT_EQ(std::ranges::count(Places(), "r0c1"), 1);
    EXPECT_EQ(std::ranges::count(Places(), "nowhere"), 0);
}

TEST_F(Resume, SavesNothingBehindTheClosingCurtainOfARestart) {
    app.Level().ResetMidProgressData();
    UI::BusSceneManagement::Instance()->LoadLevel(app.Level());
    // No frame is stepped after LoadLevel, so the event arrives while the change of scene is still
    // under way. Progress saved now would bring back what the restart has just cleared.
    Testing::Event("save-mid-level-progress").Fire();
    EXPECT_FALSE(app.Level().HasMidLevelProgress());
}

TEST(ResumeEntities, AllGetAPlaceWhateverTheRecordsSay) {
    // Two can wait, the first seat takes only items, and the last has someone who cannot be moved.
    LevelApp app(R"(
venue: bus
stop: {template: level/stop, with: {cells: [[0, 0], [1, 0]]}}
seats: W W W W W W
stops:
  - boarding: [{name: Nat, look: hare}, {name: Fay, look: owl, seat: [0, 5], fixed: true}]
  - boarding: [{name: Moss, look: otter}]
  - boarding: [{name: Reed, look: frog}]
  - {}
objects: {r0c0: {tag: ObjectOnly}}
)");
    // The four rounds use no seat, a seat for items, one free seat claimed by several people, and
    // the seat of Fay, who is fixed. "none" names no object, so those records keep their default
    // seat ID.
    for (const char* seat : {"none", "r0c0", "r0c3", "r0c5"}) {
        LevelMidProgress::Objects records;
        for (const char* name : {"Nat", "Moss", "Fay"}) {
            const auto record = std::make_shared<EntitySaveData>();
            if (app.Exists(seat)) record->PositionData.SeatID = app.Find<Seat>(seat).GetSeatID();
            records[app.Find<MidProgress::MidProgressEntityLoader>(name).ID()] = record;
        }
        // Nat, Moss and Reed have all boarded by stop 2, yet two cells can hold just two of them.
        // At least one must therefore be given a seat, even if the records offer none. Reed has no
        // record at all.
        app.Level().SetMidProgressData({2, 0, records});
        app.Reenter();
        EXPECT_EQ(app.PlaceOf("Fay"), "r0c5") << seat;
        EXPECT_FALSE(app.Find<Seat>("r0c0").IsFilled()) << seat;
        for (const char* name : {"Nat", "Moss", "Reed"}) EXPECT_NE(app.PlaceOf(name), "nowhere") << name << ' ' << seat;
    }
}

TEST(ResumeBlocks, GetTheirSavedPlacesUnlessTheyHaveLeftOrAreStillToCome) {
    LevelApp app(R"(
venue: bus
seats: W
floor: {position: [0, 0], cells: "###"}
platform: {position: [-4, -4], cells: "###"}
stops:
  - boarding: [{name: Nat, look: hare}]
    blocks:
      - {name: Fore, look: hatbox, at: [0, 0]}
      - {name: Aft, look: hatbox, at: [1, 0]}
      - {name: Early, look: hatbox, at: [2, 0], leaves: 1}
  - {}
  - blocks: [{name: Late, look: hatbox, at: [0, 0]}]
  - {}
)");
    auto& floor = app.Find<Blocks::GridParent>("Luggage floor");
    // Shifts the blocks away from their scripted cells: Fore goes from 0 to 2, Aft from 1 to 0 and
    // Early from 2 to 1. A reload that fell back on the script would then fail the checks below.
    for (const auto& [name, x] : {std::pair{"Fore", 2}, {"Aft", 0}, {"Early", 1}}) {
        app.Find<Blocks::ObjectParent>(name).EmptyTiles(false, false);
        floor.Fill(app.Find<Blocks::ObjectParent>(name), x, 0);
    }
    app.Sit("Nat", "r0c0");
    app.CompleteStop();
    // A damaged file might also put aboard what has yet to be picked up.
    LevelMidProgress saved = *app.Level().MidLevelProgress();
    const auto forged = std::make_shared<GridObjectSaveData>();
    forged->GridParentId = floor.GetId();
    // Early stood at x = 1 and has left by now, so the cell is free. Late must be kept off the
    // floor because it is not due until stop 2, not because the cell is taken.
    forged->x = 1;
    (*saved.ObjectSaveDatas)[app.Find<Blocks::ObjectParent>("Late").GetId()] = forged;
    app.Level().SetMidProgressData(saved);
    app.Reenter();

    EXPECT_FALSE(app.Find<Blocks::ObjectParent>("Late").GridParent()->IsTrain());
    EXPECT_FALSE(app.Exists("Early"));
    for (const auto& [name, x] : {std::pair{"Fore", 2}, {"Aft", 0}}) {
        const auto& block = app.Find<Blocks::ObjectParent>(name);
        EXPECT_TRUE(block.GridParent()->IsTrain()) << name;
        EXPECT_EQ(block.X(), x) << name;
    }
}

}  // namespace
