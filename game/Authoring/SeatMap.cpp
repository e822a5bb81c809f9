/*
 * Reads a seat map drawn as text and adds a seat object for each marked cell. `ReadCells` turns
 * the tokens into cells with a legend entry; `AddSeats` then places each one and writes the names
 * of the seats in its three rings, which `Ring` works out from rules and explicit links. Row and
 * column are those of the drawing throughout: they form the name, pick the coordinates and measure
 * how far apart two seats are.
 */
#include "game/Authoring/SeatMap.h"

#include <sstream>

#include "engine/Core/Format.h"
#include "game/Seats/BakedSeats.h"

namespace Authoring {

using Engine::Format;
using Engine::Node;

namespace {

struct Cell {
    int row;
    int column;
    std::string group;
    Node kind;  ///< Its entry in the legend.

    std::string Name() const { return SeatName(row, column); }
    // A cell is on the grid unless its legend entry sets `offGrid` to true.
    bool IsOnGrid() const { return !kind.Find("offGrid") || !kind["offGrid"].AsBool(); }
};

std::vector<Cell> ReadCells(const Node& map, const Node& legend) {
    std::vector<Cell> cells;
    std::istringstream lines(map.Text());
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
        std::istringstream tokens(line);
        std::string token;
        for (int column = 0; tokens >> token; ++column) {
            // A dot makes no seat but still uses up its column, just as a blank line uses up a
            // row. In "A1 . B" the seats are r0c0, of group "1", and r0c2, of no group.
            if (token == ".") continue;
            const Node* kind = legend.Find(token.substr(0, 1));
            if (!kind)
                map.Fail(Format("the legend has no '{0}' (row {1}, column {2})", token.substr(0, 1), row, column));
            cells.push_back({row, column, token.substr(1), *kind});
        }
    }
    if (cells.empty()) map.Fail("the map has no seats");
    return cells;
}

float Coordinate(const Node& coordinates, int index) {
    if (index >= std::ssize(coordinates.Items())) coordinates.Fail("the seat map is larger than this list");
    return coordinates.Items()[index].AsFloat();
}

/// A rule is an offset, "group", "all", or a list of these.
bool Reaches(const Node& rule, const Cell& from, const Cell& to) {
    if (rule.IsScalar()) {
        if (rule.Text() == "all") return true;
        // Two seats without a group do not form one.
        if (rule.Text() == "group") return !from.group.empty() && from.group == to.group;
        rule.Fail(Format("expected offsets, 'group' or 'all', found '{0}'", rule.Text()));
    }
    // Distances are absolute, rows first, so [0, 1] covers the neighbours on both sides. Offsets
    // are read as entries of a list, as in [[0, 1], [1, 0]].
    const Engine::Vector2Int apart{std::abs(to.row - from.row), std::abs(to.column - from.column)};
    return std::ranges::any_of(rule.Items(), [&](const Node& part) {
        return part.IsScalar() ? Reaches(part, from, to) : part.AsVector2() == apart.ToVector2();
    });
}

// An entry links the seats it names in both directions; with three names, each is linked to the
// other two.
bool AreLinked(const Node& links, const Cell& a, const Cell& b) {
    return std::ranges::any_of(links.Items(), [&](const Node& pair) {
        const auto names = [&pair](const Cell& cell) {
            return std::ranges::count(pair.Items(), cell.Name(), &Node::Text) > 0;
        };
        return names(a) && names(b);
    });
}

Node Ring(const Node& rings, const char* name, const Cell& centre, const std::vector<Cell>& cells) {
    Node ring = Node::List();
    for (const Cell& other : cells) {
        // Compared by address, so `centre` must be an element of `cells`. The rings do not exclude
        // each other: a seat that fits two rules is listed in both.
        if (&other == &centre) continue;
        if (Reaches(rings[name], centre, other) || AreLinked(rings["links"][name], centre, other))
            ring.Append(other.Name());
    }
    return ring;
}

/// Bakes the map's cells rather than the drawn places, so that a venue may space its rows as it likes.
Node BakedRows(std::vector<Cell> cells) {
    // `cells` is a copy, thinned before `places` is filled, so that an index from the grid fits
    // both lists.
    std::erase_if(cells, [](const Cell& cell) { return !cell.IsOnGrid(); });
    std::vector<SeatBaking::SeatPlace> places;
    // Rows count downwards in the drawing, while y grows upwards, hence the minus.
    for (const Cell& cell : cells) places.push_back({Engine::Vector2Int{cell.column, -cell.row}.ToVector2()});

    const auto grid = SeatBaking::BakeGrid(places);
    Node rows = Node::List();
    for (int row = 0; row < grid.Size().y; ++row) {
        Node names = Node::List();
        for (int column = 0; column < grid.Size().x; ++column) {
            const int index = grid.Get(column, row);
            names.Append(index == SeatBaking::NoSeat ? Node() : Node(cells[index].Name()));
        }
        rows.Append(std::move(names));
    }
    return rows;
}

Node AllNames(const std::vector<Cell>& cells) {
    Node names = Node::List();
    for (const Cell& cell : cells) names.Append(cell.Name());
    return names;
}

}  // namespace

std::string SeatName(int row, int column) {
    return Format("r{0}c{1}", row, column);
}

void AddSeats(SceneDraft& scene, const std::string& parent, const Node& level) {
    const std::vector<Cell> cells = ReadCells(level.Get("seats"), level.Get("legend"));
    const Node& rings = level.Get("rings");
    RejectUnknownKeys(rings, {"first", "second", "third", "links"});
    RejectUnknownKeys(rings["links"], {"first", "second", "third"});

    for (const Cell& cell : cells) {
        Node seat = cell.kind;
        // The key is meant for `IsOnGrid` alone, so it is kept out of the scene object.
        seat.Remove("offGrid");
        const Engine::Vector2 place{Coordinate(level.Get("columns"), cell.column),
                                    Coordinate(level.Get("rows"), cell.row)};
        // A legend entry's own position shifts the seat: a column at 1.5, a row at -1 and a
        // position of [0, 0.25] give (1.5, -0.75).
        seat.Set("position", seat.Find("position") ? place + seat["position"].AsVector2() : place);
        const std::string path = parent + "/" + cell.Name();
        scene.Override(path, seat);
        scene.Override(path, ObjectWith("Seat", {{"tier1Seats", Ring(rings, "first", cell, cells)},
                                                 {"tier2Seats", Ring(rings, "second", cell, cells)},
                                                 {"tier3Seats", Ring(rings, "third", cell, cells)}}));
    }
    scene.Override(parent, ObjectWith("BakedSeats",
                                      {{"currentSeatsLocator", "seating/current-seats"}, {"seats", BakedRows(cells)}}));

    if (const Node& rescore = level["rescore"]; !rescore.IsNull()) {
        // "all" takes in off-grid seats too, since `cells` is unfiltered here; anything else is
        // passed on as written.
        const bool all = rescore.IsScalar() && rescore.Text() == "all";
        scene.Override(parent, ObjectWith("ForceUpdateSeatEveryUpdate", {{"seatUpdater", "seating/updater"},
                                                                         {"seats", all ? AllNames(cells) : rescore}}));
    }
}

}  // namespace Authoring
