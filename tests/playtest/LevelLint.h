#pragma once

#include <set>
#include <string>

#include "engine/Core/Node.h"
#include "tests/Support/TestApp.h"
#include "tests/playtest/Findings.h"
#include "tests/playtest/Walkthrough.h"

namespace Playtest {

/// What a level's check measured.
struct LevelFigures {
    static constexpr int RandomSeatings = 1000;

    /// Of the random seatings of its hardest stop, how many made everyone happy.
    int luckySeatings = RandomSeatings;
    /// And the share of passengers whom they made happy, which still tells two hard levels apart.
    float luckyShare = 1;
    int mostPassengers = 0;
    /// The classes of its traits and its components.
    std::set<std::string> typesUsed;
};

/// Goes through a level that is waiting at its first stop, checking at each the rules that its data must keep.
LevelFigures LintLevel(Findings& findings, Testing::TestApp& app, const Engine::Node& file,
                       const Walkthrough& walkthrough);

}  // namespace Playtest
