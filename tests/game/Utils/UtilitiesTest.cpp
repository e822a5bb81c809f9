/*
 * Checks small utilities one by one: a flat grid, a pool of components, an object that follows
 * another, a frame rate label and a sorting order that depends on height. The grid tests work on
 * plain values, while the others load a scene into a fresh application.
 */
#include <gmock/gmock.h>

#include "engine/Core/Time.h"
#include "engine/Graphics/SortingGroup.h"
#include "engine/Widgets/Image.h"
#include "engine/Widgets/UIText.h"
#include "game/Utils/ComponentPool.h"
#include "game/Utils/TArray.h"
#include "tests/Fixtures/GameApp.h"

namespace {

using Engine::Vector2Int;
using Grid = Extensions::TArray<int>;
using testing::ElementsAre;

TEST(TArray, StoresRowsFlatAndConvertsToColumnsAndBack) {
    // The inner lists are columns, so three of them with two values each give a size of 3 by 2.
    // The flat array runs along the rows and therefore starts with the three column tops.
    const Grid grid(Grid::Columns{{1, 4}, {2, 5}, {3, 6}});
    EXPECT_EQ(grid.Size(), (Vector2Int{3, 2}));
    EXPECT_THAT(grid.Array(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Grid(grid.Matrix()), grid);
    EXPECT_NE(Grid(grid.Array(), {2, 3}), grid);
    // Column 2 of row 1 is flat index 1 * 3 + 2 = 5, the sixth value.
    EXPECT_EQ(grid.Cast<float>().Get(2, 1), 6.0F);
}

TEST(TArray, CopiesShareCellsUntilAResizeWhichKeepsFlatPositions) {
    Grid grid({1, 2, 3, 0}, {2, 2});
    Grid copy = grid;
    // Resizing to the size it already has does not detach the copy, so the 4 shows up in `grid` as
    // well.
    copy.Resize(2, 2).Set(1, 1, 4);
    EXPECT_EQ(grid.Get(1, 1), 4);

    // Column 2 lies outside a 2 by 2 grid, so it grows to 3 by 2. The 3 moves from the start of
    // row 1 to the end of row 0, because its flat index 2 stays the same, and the 9 lands at index
    // 5.
    grid.Set(2, 1, 9, /*resize=*/true);
    EXPECT_THAT(grid.Array(), ElementsAre(1, 2, 3, 4, 0, 9));
    EXPECT_THAT(copy.Array(), ElementsAre(1, 2, 3, 4));
}

TEST(ComponentPool, HandsOutTheLongestIdleCopyAndGrowsWhenEmpty) {
    Testing::GameApp app;
    Engine::SceneObject& parent = app.Load("position: [3, 4]");
    Utils::ComponentPool<Engine::Image> pool(2, Engine::GetAsset<Engine::Template>("ui/panel"), parent);
    Engine::Image& first = pool.GetComponent();
    Engine::Image& second = pool.GetComponent();
    EXPECT_FALSE(first.Owner().IsActive());
    EXPECT_EQ(parent.Children().size(), 2U);

    pool.ReturnMonos({second, first});
    // The pool is a queue: what was returned first comes out first.
    EXPECT_EQ(&pool.GetComponent(), &second);
    EXPECT_EQ(&pool.GetComponent(), &first);
    pool.GetComponent();
    EXPECT_EQ(parent.Children().size(), 3U);
}

TEST(Follow3DObject, CoversAShareOfTheWayToWhereTheUICameraSeesItsTarget) {
    Testing::GameApp app;
    app.Load(R"(
        children:
          Cameras: {template: cameras/menu}
          Target: {position: [11, 0]}
          Follower:
            position: [0, -100]
            Follow3DObject: {targetTransform: Target, positionOffset: [1, 0], worldSpaceToUICamera: locators/world-to-ui}
    )");
    app.Step();
    EXPECT_NEAR(app.Find("Follower").Position().x, 1, 1e-4);
    EXPECT_NEAR(app.Find("Follower").Position().y, -100, 1e-4);
}

TEST(FPSCounter, ShowsTheRealFrameRateEvenWhilePaused) {
    Testing::GameApp app;
    app.Load("children: {Cameras: {template: cameras/menu}, Counter: {template: ui/fps-counter}}");
    Engine::Time::SetScale(0);
    // Frames of 1/40 second make a rate of 40, and the time scale of zero must not enter into it.
    app.Step(10, 1.0F / 40);
    EXPECT_EQ(app.Find<Engine::UIText>("Box/Rate").Text(), "FPS: 40");
}

TEST(VariableSortingOrder, DrawsLowerObjectsInFront) {
    Testing::GameApp app;
    Engine::SceneObject& object = app.Load("{SortingGroup: {}, VariableSortingOrder: {sortingGroup: .}}");
    // The order is y times -100, cut off towards zero: 1.239 gives -123.9 and so -123, and -0.509
    // gives 50.9 and so 50.
    for (const auto& [y, order] : {std::pair{1.239F, -123}, {-0.509F, 50}}) {
        object.SetPosition({0, y});
        app.Step();
        EXPECT_EQ(object.GetComponent<Engine::SortingGroup>()->SortingOrder(), order);
    }
}

}  // namespace
