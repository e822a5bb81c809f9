/*
 * Drops luggage on a small floor and checks which cells it takes, what it pushes out and how it
 * leaves. Drop lifts a block and puts it down at a point given in cells, and Picture draws the
 * floor as text, so a test reads as a string of small pictures. The last test builds floors of
 * several widths and looks at the doubled grid instead.
 */
#include <gtest/gtest.h>

#include "engine/Core/Format.h"
#include "game/Blocks/ObjectParent.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Blocks {
namespace {

using Engine::Format;
using Engine::Vector2;

constexpr float Cell = 0.6F;

/// A floor of four by two cells, and the game's own luggage beside it.
struct Luggage : testing::Test {
    // Tiles count from the lower left: t5 is column 1 of row 1 and lies at 0.6, 0.6. The YAML
    // anchor gives the four blocks the same loader settings and Handle child.
    Luggage() {
        std::string tiles;
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i) {
            const int row = i / 4;
            names.push_back(Format("t{0}", i));
            tiles += Format("      t{0}: {{template: blocks/floor-tile, position: [{1}, {2}]}}\n", i, i % 4 * Cell,
                            row * Cell);
        }
        app.Load(Format(R"(
children:
  Floor:
    template: blocks/floor
    MidProgressGridParentLoader: {{id: 1}}
    GridParent: {{tilesList: [{0}]}}
    children:
{1}
  H: {{template: blocks/hatbox, <<: &loose {{MidProgressGridObjectLoader: {{id: 2}}, children: {{Handle: ~}}}}}}
  S: {{template: blocks/suitcase, <<: *loose, PersonGoDown: {{stopDown: 1}}}}
  T: {{template: blocks/trunk, <<: *loose}}
  A: {{template: blocks/armchair, <<: *loose}})",
                        Engine::Join(names), tiles));
        app.Step();
    }

    GridParent& Floor() { return app.Find<GridParent>("Floor"); }
    ObjectParent& Block(const std::string& name) { return app.Find<ObjectParent>(name); }

    /// The name of the block pushed out, "-" for none, or "refused".
    std::string Drop(const std::string& name, Vector2 cells) {
        ObjectParent* pushedOut = nullptr;
        // Clears the block's own cells first, so that it cannot be in its own way. After a refusal
        // it is therefore off the floor.
        Block(name).EmptyTiles(false, false);
        if (!Floor().Fill(Block(name), cells * Cell, pushedOut, false)) return "refused";
        return pushedOut ? pushedOut->Owner().Name() : "-";
    }

    /// The top row, a slash, the bottom row.
    std::string Picture() {
        std::string picture;
        for (int i = 0; i < 8; ++i) {
            // Here i counts from the upper left while y counts upwards, so i = 5 reads column 1 at
            // y = 0. Single-letter names keep one character to a cell.
            const ObjectParent* block = Floor().GetTileAtPosition(i % 4, 1 - i / 4)->ObjectParentIn();
            picture += (i == 4 ? "/" : "") + (block ? block->Owner().Name() : ".");
        }
        return picture;
    }

    Testing::GameApp app;
};

TEST_F(Luggage, LandsByWhichSideOfACellThePointerIsOnAndSlidesInFromTheEdge) {
    // The trunk is two cells wide, and cell 2 has its centre at 2. At 1.9 the pointer is left of
    // it and the trunk takes 1 and 2; at 2.1 it takes 2 and 3. At 3.2 it would need a cell 4 and
    // slides back to 2 and 3.
    for (const auto& [x, picture] :
         {std::pair{1.9F, ".TT./.TT."}, {2.1F, "..TT/..TT"}, {3.2F, "..TT/..TT"}, {-5, "TT../TT.."}}) {
        EXPECT_EQ(Drop("T", {x, 1}), "-");
        EXPECT_EQ(Picture(), picture) << x;
    }
}

TEST_F(Luggage, PushesOutOneBlockButNeverTwo) {
    Drop("H", {1, 1});
    Drop("S", {0.5F, 0});
    // At 0.4 the trunk would cover columns 0 and 1 in both rows, where H and S lie.
    EXPECT_EQ(Drop("T", {0.4F, 1}), "refused");
    EXPECT_EQ(Picture(), ".H../SS..");
    EXPECT_EQ(Drop("S", {1.4F, 1}), "H");
    EXPECT_EQ(Picture(), ".SS./....");
    EXPECT_FALSE(Block("H").GetOccupiedInfo());
}

TEST_F(Luggage, FindsTheFirstFreePlaceFromTheUpperLeftOrStaysOff) {
    for (const char* name : {"H", "A", "S", "T"}) Floor().Fill(Block(name));
    // The armchair takes three cells and leaves its upper left one open, so it fits around H. Once
    // S is down two cells are free, too few for the trunk's four.
    EXPECT_EQ(Picture(), "HASS/AA..");
    EXPECT_FALSE(Block("T").GetOccupiedInfo());
}

TEST_F(Luggage, GoesBackToItsSavedCentreCellAndIgnoresAnImpossibleOne) {
    Drop("A", {2.4F, 1});
    const Engine::Vector2Int saved{Block("A").X(), Block("A").Y()};
    Block("A").EmptyTiles(false, false);
    // A cell far outside the floor changes nothing, so the next call can still place the armchair.
    Floor().Fill(Block("A"), std::numeric_limits<int>::min(), 0);
    Floor().Fill(Block("A"), saved.x, saved.y);
    // The cell belongs to the armchair by now, so H stays off the floor.
    Floor().Fill(Block("H"), saved.x, saved.y);
    EXPECT_EQ(Picture(), "...A/..AA");
}

TEST_F(Luggage, IsAnnouncedAtItsStopAndFreesItsCellsAsItLeaves) {
    Drop("S", {0.4F, 0});
    Drop("H", {3, 0});
    auto& stop = Testing::Integer("current-stop");
    stop.SetValue(1);
    // The test takes the listener's part: it is told which block has reached its stop and sends it
    // down.
    Engine::GetAsset<Events::ObjectParentEvent>("events/object-parent-go-down").Register(&app, [](ObjectParent* block) {
        block->GoDown();
    });
    Testing::Event("trigger-people-down").Fire();
    const Engine::Ref<ObjectParent> leaver = Block("S");
    EXPECT_TRUE(leaver->WillGoDown());
    // The cells are free as soon as the block goes down, though the object lives on for a moment.
    // The Ref turns empty once it is destroyed.
    EXPECT_EQ(Picture(), "..../...H");
    app.Run(1);
    EXPECT_FALSE(leaver);
}

TEST(DoubledGrid, HoldsABlockOfAnyWidth) {
    // In these pairs the doubled width is the width plus the offset of the first tile, raised to
    // an odd number if need be: 4 + 1 = 5 stays, 6 + 2 = 8 becomes 9.
    for (const auto& [width, tiledWidth] : {std::pair{1, 1}, {2, 3}, {3, 5}, {4, 5}, {6, 9}, {8, 11}}) {
        Testing::GameApp app;
        std::string yaml = "template: blocks/floor\nMidProgressGridParentLoader: {id: 1}\nchildren:\n";
        std::vector<std::string> names;
        for (int x = 0; x < width; ++x) {
            names.push_back(Format("t{0}", x));
            yaml += Format("  t{0}: {{FloorTile: {{}}, position: [{1}, 0]}}\n", x, x * Cell);
        }
        yaml += Format("GridParent: {{doubleGrid: true, tilesList: [{0}]}}", Engine::Join(names));
        EXPECT_EQ(app.Load(yaml).GetComponent<GridParent>()->TiledWidth(), tiledWidth);
        // Integer division rounds down, so widths 3 and 4 both put the first tile at 1.
        EXPECT_EQ(app.Find<FloorTile>("t0").Position.x, (width - 1) / 2);
    }
}

}  // namespace
}  // namespace Blocks
