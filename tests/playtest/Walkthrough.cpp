/*
 * Reads a level's walkthrough from YAML, one list of moves per stop, and turns each move into text
 * or into the name of the object it aims at. Parse and ToText mirror each other, so a move that is
 * written out can be read back.
 */
#include "tests/playtest/Walkthrough.h"

#include <filesystem>
#include <sstream>

#include "engine/Core/Format.h"
#include "engine/Data/Yaml.h"
#include "game/Authoring/SeatMap.h"
#include "tests/Support/Folders.h"

namespace Playtest {

using Engine::Format;

Move Move::Parse(const Engine::Node& text) {
    std::istringstream words(text.Text());
    Move move;
    words >> move.name;
    if (move.name == "tap") {
        move.kind = Kind::Tap;
        std::getline(words >> std::ws, move.name);
    } else if (move.name == "block") {
        move.kind = Kind::Block;
        words >> move.name >> move.cell.x >> move.cell.y;
    } else {
        // Seats are written row first: "Bramble 0 1" gives y 0 and x 1. Blocks are written x
        // first.
        words >> move.cell.y >> move.cell.x;
    }
    // Fails on a missing or non-numeric word, and also on a word left over. A tap takes the rest
    // of its line as the name, so that name may contain spaces.
    if (std::string rest; !words || words >> rest) {
        text.Fail(Format("expected NAME ROW COLUMN, tap PROP or block NAME X Y, found '{0}'", text.Text()));
    }
    return move;
}

std::string Move::ToText() const {
    if (kind == Kind::Tap) return "tap " + name;
    if (kind == Kind::Block) return Format("block {0} {1} {2}", name, cell.x, cell.y);
    return Format("{0} {1} {2}", name, cell.y, cell.x);
}

std::string Move::Target() const {
    if (kind == Kind::Tap) return name;
    if (kind == Kind::Block) return Format("Luggage floor/x{0}y{1}", cell.x, cell.y);
    return Authoring::SeatName(cell.y, cell.x);
}

Walkthrough LoadWalkthrough(const std::string& level) {
    const std::string path = Format("{0}/tests/playtest/walkthroughs/{1}.yaml", Testing::SourceFolder(), level);
    Walkthrough walkthrough;
    if (!std::filesystem::exists(path)) return walkthrough;
    const Engine::Node file = Engine::LoadYaml(path);
    for (const Engine::Node& stop : file.Items()) {
        std::vector<Move>& moves = walkthrough.emplace_back();
        for (const Engine::Node& move : stop.Items()) moves.push_back(Move::Parse(move));
    }
    return walkthrough;
}

}  // namespace Playtest
