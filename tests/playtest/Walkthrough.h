#pragma once

#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Node.h"

namespace Playtest {

/// One thing that a player does while the vehicle stands.
struct Move {
    enum class Kind {
        Seat,   ///< "Bramble 0 1": to the seat in this row and column of the map.
        Tap,    ///< "tap Cooler": a prop.
        Block,  ///< "block Trunk 2 0": its centre cell to this cell of the luggage floor.
    };

    static Move Parse(const Engine::Node& text);
    std::string ToText() const;
    /// The object that the move aims at: the seat, the prop or the floor's cell.
    std::string Target() const;

    Kind kind = Kind::Seat;
    std::string name;
    Engine::Vector2Int cell;  ///< x is the column.
};

/// For each stop, the moves that make everyone happy.
using Walkthrough = std::vector<std::vector<Move>>;

/// From tests/playtest/walkthroughs/; empty when the level has none.
Walkthrough LoadWalkthrough(const std::string& level);

}  // namespace Playtest
