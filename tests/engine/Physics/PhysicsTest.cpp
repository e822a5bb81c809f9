/*
 * Lays out box colliders and a grid from YAML and queries them by world position. Circle queries
 * go through a helper that turns hits into names, so an expectation shows both what was found and
 * in which order. Box and grid are probed close to their expected edges.
 */
#include <gmock/gmock.h>

#include "engine/Physics/CellGrid.h"
#include "engine/Physics/Physics.h"
#include "tests/Support/TestApp.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

std::vector<std::string> NamesAt(Vector2 point, float radius, std::size_t room) {
    std::vector<Physics::Hit> hits(room);
    // The query returns how many hits it wrote, and the resize drops the unused rest of the
    // buffer.
    hits.resize(Physics::OverlapCircle(point, radius, LayerMask::Named("Seats"), hits));
    std::vector<std::string> names;
    for (const Physics::Hit& hit : hits) names.push_back(hit.collider->Owner().Name());
    return names;
}

TEST(Physics, FindsTheNearestFirstAndAFullBufferLosesTheFarthest) {
    Testing::TestApp app;
    app.Load(R"(
        layer: Seats
        children:
          Far: {position: [3, 0], BoxCollider2D: {}}
          Left: {position: [-1, 0], BoxCollider2D: {}}
          Right: {position: [1, 0], BoxCollider2D: {}}
          Near: {position: [0, 0.5], BoxCollider2D: {}}
          Hidden: {active: false, BoxCollider2D: {}}
          Disabled: {BoxCollider2D: {enabled: false}}
          Elsewhere: {layer: Props, BoxCollider2D: {}})");

    // The near edge of Far lies at 3 - 0.5 = 2.5, between the two radii. Left and Right are
    // equally far and come in their listed order.
    EXPECT_THAT(NamesAt({}, 2.6F, 10), ElementsAre("Near", "Left", "Right", "Far"));
    EXPECT_THAT(NamesAt({}, 2.4F, 10), ElementsAre("Near", "Left", "Right"));
    EXPECT_THAT(NamesAt({}, 2.6F, 2), ElementsAre("Near", "Left"));

    app.Find("Near").Destroy();
    app.Step();
    EXPECT_THAT(NamesAt({}, 2.6F, 1), ElementsAre("Left"));
}

TEST(Physics, ABoxTurnsAndScalesWithItsObject) {
    Testing::TestApp app;
    app.Load("{position: [10, 0], rotation: 90, scale: [-2, 1], BoxCollider2D: {size: [2, 1], offset: [0, 1]}}");

    // The offset (0, 1) turns to (-1, 0), which puts the centre at (9, 0). The box, stretched to 4
    // by 1, stands upright: x from 8.5 to 9.5, y from -2 to 2.
    const std::pair<Vector2, bool> cases[] = {
        {{9, 0}, true}, {{9, 1.95F}, true}, {{9, 2.05F}, false}, {{8.55F, 0}, true}, {{9.55F, 0}, false}};
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(Physics::OverlapPoint(point, LayerMask::All()) != nullptr, inside) << point.x << ", " << point.y;
}

TEST(CellGrid, MapsCellsToTheWorldAndBackOnBothSidesOfItsOrigin) {
    Testing::TestApp app;
    const auto& grid = *app.Load("{position: [10, 1], CellGrid: {cellSize: [2, 1]}}").GetComponent<CellGrid>();

    EXPECT_EQ(grid.CellCenter({-1, 2}), (Vector2{9, 3.5F}));
    // -0.1 / 2 has to round down to -1; cutting towards zero would give cell 0.
    EXPECT_EQ(grid.WorldToCell({9.9F, 0.9F}), (Vector2Int{-1, -1}));
    EXPECT_EQ(grid.WorldToCell({10, 1}), (Vector2Int{0, 0}));
}

}  // namespace
