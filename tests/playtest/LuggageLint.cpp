#include "tests/playtest/LuggageLint.h"

#include <algorithm>

#include "engine/Data/AssetStore.h"
#include "engine/Scene/World.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Blocks/SidewalkGridLocator.h"

namespace Playtest {

using namespace Engine;
using Blocks::ObjectParent;

namespace {

using Luggage = std::vector<ObjectParent*>;

/// The names of some lifted blocks that, sent to the platform in turn, leave no room for the last; empty if none do.
std::string FindOverflow(const Luggage& lifted) {
    // One block stays aboard: the one that does the pushing.
    if (lifted.size() < 2) return "";
    for (ObjectParent* block : lifted) {
        GetAsset<Blocks::SidewalkGridLocator>("locators/sidewalk-grid").TryToPlaceObject(*block);
        if (!block->GetOccupiedInfo()) return block->Owner().Name();
        Luggage rest = lifted;
        std::erase(rest, block);
        const std::string later = FindOverflow(rest);
        block->EmptyTiles(false, false);
        if (!later.empty()) return block->Owner().Name() + ", " + later;
    }
    return "";
}

/// Lifts the blocks for the search, and puts them back.
std::string FindOverflowAmong(const Luggage& blocks) {
    std::vector<Blocks::OccupiedInfo> places;
    for (ObjectParent* block : blocks) {
        places.push_back(*block->GetOccupiedInfo());
        block->EmptyTiles(false, false);
    }
    const std::string overflow = FindOverflow(blocks);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blocks[i]->SetGrid(*places[i].GridParent, *places[i].MainTile, places[i].FloorTiles, false, false);
    return overflow;
}

}  // namespace

void LintLuggage(Findings& findings, std::size_t stop) {
    Luggage all;
    Luggage aboard;
    for (ObjectParent* block : Global<World>().FindAll<ObjectParent>()) {
        if (block->WillGoDown()) continue;
        if (!block->GetOccupiedInfo()) return findings.Add("{0} is on no floor", block->Owner().Name());
        const bool isAboard = block->GridParent()->IsTrain();
        if (isAboard) aboard.push_back(block);
        if (isAboard || block->GridParent()->Owner().Parent()->Name() == Format("Stop {0}", stop)) all.push_back(block);
    }
    // Beside the luggage that still waits, and once all of it has been loaded.
    for (const Luggage& pushedOut : {aboard, all}) {
        const std::string overflow = FindOverflowAmong(pushedOut);
        if (!overflow.empty())
            findings.Add("at stop {0} the platform has no room for the last of: {1}", stop, overflow);
    }
}

}  // namespace Playtest
