/*
 * Builds the luggage grids, the vehicle's floor and the platform at a stop, from a plan drawn in
 * characters. Both go through `AddGrid`, which makes a tile for each marked cell and lists the
 * tiles with the grid. A platform also refers back to its stop and takes blocks, which are placed
 * in tile units on the same grid.
 */
#include "game/Authoring/Luggage.h"

#include <sstream>

#include "engine/Core/Format.h"

namespace Authoring {

using Engine::Node;
using Engine::Vector2;

namespace {

/// The spacing of the tiles, as in the templates under blocks/.
constexpr float TileSize = 0.6F;

/// `cells` draws the grid top row first, "#" for a cell; `position` is the middle of its lower left corner's cell.
void AddGrid(SceneDraft& scene, const std::string& path, const char* gridTemplate, const Node& plan) {
    RejectUnknownKeys(plan, {"position", "cells"});
    scene.Override(path, Node::Map({{"template", gridTemplate}, {"position", plan.Get("position")}}));

    std::vector<std::string> rows;
    std::istringstream lines(plan.Get("cells").Text());
    // Each line goes in at the front, so the bottom line becomes row 0. Reading with `>>` drops
    // spaces and blank lines, so a gap in a row needs a character of its own, such as a dot.
    for (std::string line; lines >> line;) rows.insert(rows.begin(), line);

    Node tiles = Node::List();
    // "##" drawn over "#." gives x0y0, x0y1 and x1y1, the last at (0.6, 0.6).
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] != '#') continue;
            const std::string name = Engine::Format("x{0}y{1}", x, y);
            const Vector2 position = Engine::Vector2Int{x, y}.ToVector2() * TileSize;
            scene.Override(path + "/" + name, Node::Map({{"template", "blocks/floor-tile"}, {"position", position}}));
            tiles.Append(name);
        }
    }
    scene.SetField(path, "GridParent", "tilesList", tiles);
}

void AddBlock(SceneDraft& scene, const std::string& platform, const Node& block) {
    RejectUnknownKeys(block, {"name", "look", "leaves", "at"});
    const std::string path = platform + "/" + block.Get("name").Text();
    const Node look = Node("blocks/" + block.Get("look").Text()).At(block.GetPlace());
    // `at` counts tiles: [2, 1] becomes (1.2, 0.6), the place of tile x2y1.
    scene.Override(path, Node::Map({{"template", look}, {"position", block.Get("at").AsVector2() * TileSize}}));
    // The field sits on a child of the block, so the platform is named by its path from the top.
    scene.SetField(path + "/Handle", "PlaceObjectDefault", "gridParent", SceneDraft::Reference(platform));
    if (const Node* leaves = block.Find("leaves")) scene.SetField(path, "PersonGoDown", "stopDown", *leaves);
}

}  // namespace

void AddFloor(SceneDraft& scene, const std::string& parent, const Node& floor) {
    AddGrid(scene, parent + "/Luggage floor", "blocks/floor", floor);
}

void AddPlatform(SceneDraft& scene, const std::string& stop, const Node& platform, const Node& blocks) {
    const std::string path = stop + "/Luggage platform";
    AddGrid(scene, path, "blocks/platform", platform);
    scene.SetField(path, "SetStopSidewalk", "busStop", SceneDraft::Reference(stop));
    for (const Node& block : blocks.Items()) AddBlock(scene, path, block);
}

}  // namespace Authoring
