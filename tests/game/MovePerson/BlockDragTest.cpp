/*
 * Drags luggage blocks over a five-cell floor and a two-cell platform and compares the result with
 * a short text picture. Train loads the scene, lets it settle and then hands over to a simulated
 * player; Move turns names into aims, and Picture reads the tiles back. The starting picture is
 * "HB.SS/..", which makes each expected string readable as a change from it. Further tests cover
 * lit cells, interruptions such as pausing or driving, and a mouse and a finger used together.
 */
#include <gtest/gtest.h>

#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Scene/Fields.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Blocks/SidewalkGridLocator.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/game/MovePerson/Stage.h"

namespace {

using namespace Engine;
using Blocks::FloorTile;
using Blocks::ObjectParent;
using Testing::InputStyle;
using Testing::Nowhere;
using Testing::Player;

// The floor holds the hatboxes H and B and the suitcase S; the platform is empty. Ann sits on A.
//   Floor: f0 f1 f2 f3 f4 = H B . S S    Platform: p0 p1
constexpr const char* Scene = R"(
  Interaction: {template: level/interaction, with: {mode: pointer/move-blocks}}
  A: {template: seats/bus, position: [-6, 1], Seat: {defaultPerson: Ann}}
  Ann: {template: people/passenger}
  Floor:
    template: blocks/floor
    MidProgressGridParentLoader: {id: 1}
    GridParent: {tilesList: [f0, f1, f2, f3, f4]}
    children:
      f0: {template: blocks/floor-tile}
      f1: {template: blocks/floor-tile, position: [0.6, 0]}
      f2: {template: blocks/floor-tile, position: [1.2, 0]}
      f3: {template: blocks/floor-tile, position: [1.8, 0]}
      f4: {template: blocks/floor-tile, position: [2.4, 0]}
  Platform:
    template: blocks/floor
    position: [0, -3]
    MidProgressGridParentLoader: {id: 2}
    GridParent: {tilesList: [p0, p1]}
    children:
      p0: {template: blocks/floor-tile}
      p1: {template: blocks/floor-tile, position: [0.6, 0]}
  H:
    template: blocks/hatbox
    MidProgressGridObjectLoader: {id: 3}
    children: &loaded {Handle: {PlaceObjectDefault: {gridParent: Floor}}}
  B: {template: blocks/hatbox, position: [0.6, 0], MidProgressGridObjectLoader: {id: 4}, children: *loaded}
  S: {template: blocks/suitcase, position: [2.4, 0], MidProgressGridObjectLoader: {id: 5}, children: *loaded})";

class Train : public Testing::Stage {
public:
    // The locator is an asset rather than part of the scene, so it has to be given this scene's
    // platform before a drag can push a block out. The half second lets the blocks take their
    // starting cells before the player acts.
    explicit Train(InputStyle style) : Stage(style, Scene) {
        GetAsset<Blocks::SidewalkGridLocator>("locators/sidewalk-grid")
            .SetGridParent(Find<Blocks::GridParent>("Platform"));
        Run(0.5F);
        player.TakeUp();
    }

    static MovePerson::MovePeopleMode& Mode() { return GetAsset<MovePerson::MovePeopleMode>("pointer/move-blocks"); }

    /// Where to point so that a block's centre cell lands on this one.
    Player::Aim Over(const std::string& cell) const {
        // The mode carries a block at an offset from the pointer, with a separate one for touch.
        // Subtracting it works the aim backwards from the cell that should be hit.
        const char* offset = player.Style() == InputStyle::Touch ? "touchPositionOffset" : "offset";
        return Player::InWorld(Find(cell).Position() - Vector2{0.15F, 0} - *FindField<Vector2>(Mode(), offset));
    }

    void Move(const std::string& block, const std::string& cell) { player.Drag(At(block + "/Centre"), Over(cell)); }

    /// The floor, a slash, the platform; then "+" while something is held.
    std::string Picture() const {
        std::string picture;
        for (const std::string cell : {"f0", "f1", "f2", "f3", "f4", "p0", "p1"}) {
            // A block shows up once for each tile it covers, so the suitcase reads as SS. One that
            // is held or has no tiles does not show up at all.
            const ObjectParent* block = Find<FloorTile>(cell).ObjectParentIn();
            picture += (cell == "p0" ? "/" : "") + (block ? block->Owner().Name() : ".");
        }
        return Mode().IsPersonSelected() ? picture + "+" : picture;
    }

    // A cell counts as lit when its colour differs from that of p0. This works as long as the
    // platform itself is not lit, so it suits drags over the floor.
    std::string LitCells() const {
        std::string lit;
        for (const char* cell : {"f0", "f1", "f2", "f3", "f4"}) {
            if (Find<SpriteRenderer>(cell).GetColor() != Find<SpriteRenderer>("p0").GetColor()) lit += cell;
        }
        return lit;
    }
};

TEST(BlockDrag, LandsPushesOutOneBlockOrReturns) {
    struct Case {
        const char *block, *onto, *picture;
    };
    // S covers the target cell and the one to its left. Onto f2 it takes f1 and f2 and sends B to
    // the platform, which gives "HSS../B.". Onto f1 it would need f0 and f1, where both H and B
    // lie, and since one block at most may be pushed out it goes back. A is a seat and offers no
    // cell.
    for (const Case& each : {Case{"H", "f2", ".BHSS/.."},
                             {"S", "p1", "HB.../SS"},
                             {"H", "f3", ".B.H./SS"},
                             {"S", "f2", "HSS../B."},
                             {"S", "f1", "HB.SS/.."},
                             {"S", "A", "HB.SS/.."}}) {
        for (const InputStyle style : {InputStyle::Mouse, InputStyle::Touch, InputStyle::Gamepad}) {
            SCOPED_TRACE(Format("{0} onto {1} by {2}", each.block, each.onto, NamesOf(style)[static_cast<int>(style)]));
            Train train(style);
            train.Move(each.block, each.onto);
            EXPECT_EQ(train.Picture(), each.picture);
            EXPECT_EQ(train.Find(each.block).Rotation(), 0);
            EXPECT_FALSE(train.Shows("DropArrow"));
        }
    }
}

TEST(BlockDrag, TapToHoldPassesEachPushedOutBlockToTheHandAndTheLastGoesToThePlatform) {
    Train train(InputStyle::Tap);
    // H lands on f1 and B is in the hand, hence the plus. Dropping B on f4 then lifts S as a
    // whole, so f3 empties too, and letting go over nothing sends S to the platform.
    train.Move("H", "f1");
    EXPECT_EQ(train.Picture(), ".H.SS/..+");
    train.player.Drop(train.Over("f4"));
    EXPECT_EQ(train.Picture(), ".H..B/..+");
    train.player.Drop(Nowhere);
    EXPECT_EQ(train.Picture(), ".H..B/SS");
}

TEST(BlockDrag, ABlockThatFindsThePlatformFullStaysWhereItIsAndCanBePickedUpAgain) {
    Train train(InputStyle::Mouse);
    train.Move("B", "p0");
    // H pushes out S, which needs two cells, but B has left just p1 free. S ends up in no tile and
    // is missing from the picture.
    train.Move("H", "f3");
    EXPECT_EQ(train.Picture(), "...H./B.");
    // S still has a place in the scene, so it can be grabbed by its centre and put back on f0 and
    // f1.
    train.Move("S", "f1");
    EXPECT_EQ(train.Picture(), "SS.H./B.");
}

TEST(BlockDrag, LightsTheCellsItWouldCoverAndShowsTheArrowOnlyToAFinger) {
    for (const InputStyle style : {InputStyle::Mouse, InputStyle::Touch}) {
        Train train(style);
        train.player.Grab(train.At("S/Centre"));
        // The held suitcase does not block its own old cells, so f3 can light up again. Over f1
        // nothing lights because two blocks would have to make way.
        for (const auto& [cell, lit] : {std::pair{"f4", "f3f4"}, {"f1", ""}, {"f3", "f2f3"}}) {
            train.player.PointAt(train.Over(cell));
            EXPECT_EQ(train.LitCells(), lit);
            EXPECT_EQ(train.Shows("DropArrow"), style == InputStyle::Touch);
        }
        train.player.Drop(train.Over("f3"));
        EXPECT_EQ(train.LitCells(), "");
    }
}

TEST(BlockDrag, GrabbingAPassengerOrPausingPutsTheBlockBack) {
    Train train(InputStyle::Tap);
    train.player.Grab(train.At("H/Centre"));
    train.player.PointAt(train.Over("f2"));
    // Pausing must both return H to f0 and put out the lights, so the picture and the lit cells
    // are compared as one string.
    Testing::Event("open-pause-menu").Fire();
    EXPECT_EQ(train.Picture() + train.LitCells(), "HB.SS/..");

    train.player.Grab(train.At("H/Centre"));
    train.player.Grab(train.At("Ann"));
    // The plus now stands for Ann: H is back on f0, and the same mode holds the passenger, whose
    // seat is empty.
    EXPECT_EQ(train.Picture(), "HB.SS/..+");
    EXPECT_FALSE(train.Find<Seat>("A").IsFilled());
}

TEST(BlockDrag, ThePressThatLetsGoOfAPassengerGrabsNoBlock) {
    Train train(InputStyle::Tap);
    // With tap to hold, the press that drops Ann falls on H. It may do one thing only, so Ann
    // returns to A and the picture shows no plus.
    train.player.Drag(train.At("Ann"), train.At("H/Centre"));
    EXPECT_EQ(train.Picture(), "HB.SS/..");
    EXPECT_TRUE(train.Find<Seat>("A").IsFilled());
}

TEST(BlockDrag, NothingIsPickedUpWhileDriving) {
    Train train(InputStyle::Mouse);
    Testing::Event("complete-round").Fire();
    train.Move("H", "f2");
    EXPECT_EQ(train.Picture(), "HB.SS/..");
}

TEST(BlockDrag, ABlockLastPointedAtWithTheMouseDoesNotUndoEveryTap) {
    Train train(InputStyle::Mouse);
    // The mouse stays on H while a second player taps with a finger. The frames stepped at the end
    // give the resting mouse a chance to take the ring away again, which it must not do.
    train.player.PointAt(train.At("H/Centre"));
    Player finger(train, InputStyle::Touch);
    finger.Click(train.At("Ann"));
    finger.Click(train.At("Ann"));
    train.Step(3);
    EXPECT_TRUE(train.Shows("TouchRing"));
}

}  // namespace
