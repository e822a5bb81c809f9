/*
 * Searches for seatings that make a level's riders happy, and scores moves that are typed in. Both
 * entry points enter the level in a fresh `Game` and work on it through a `Workbench`. `Solve`
 * goes from stop to stop: it searches, turns the net change of the seating into moves, adds the
 * block moves of the known walkthrough and prints them as one YAML list item. An error that the
 * game logged turns either answer into false.
 */
#include "tests/playtest/DesignTools.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <set>

#include "engine/Core/Random.h"
#include "tests/playtest/Game.h"
#include "tests/playtest/Workbench.h"

namespace Playtest {

using namespace Engine;

namespace {

// Scores afresh and counts what is still open. A rider who is not perfect adds at least 1 even if
// all listed traits are completed, so 0 means that everyone judged is perfect.
int UnmetWishes(Workbench& bench) {
    bench.Rescore();
    int unmet = 0;
    for (const People::TraitableEntity* rider : bench.Judged()) {
        if (rider->IsPerfectScore()) continue;
        unmet += std::max<int>(1, std::ranges::count(rider->TraitInfos(), false, &People::TraitInfo::IsCompleted));
    }
    return unmet;
}

/// Simulated annealing, cooled and reheated several times. Leaves the best seating it saw.
void Search(Workbench& bench) {
    constexpr int Moves = 120'000;
    constexpr int MovesPerCooling = 6'000;
    constexpr float Hottest = 0.5F;
    constexpr float Coldest = 0.1F;

    bench.Shuffle();
    int unmet = UnmetWishes(bench);
    int fewest = unmet;
    Workbench::Seating best = bench.CurrentSeating();
    for (int move = 0; move < Moves && fewest > 0; ++move) {
        // The remainder runs from 0 to 5,999, so the temperature falls from 0.5 almost to 0.1 and
        // then jumps back, for at most 20 coolings.
        const float temperature = Lerp(Hottest, Coldest, static_cast<float>(move % MovesPerCooling) / MovesPerCooling);
        const Workbench::Seating before = bench.CurrentSeating();
        bench.MoveAtRandom();
        const int unmetNow = UnmetWishes(bench);
        // A move that lowers the count makes the exponential greater than 1 and is kept. One more
        // unmet wish is kept with a chance of exp(-1 / 0.5), about 14%, at the hottest, and of
        // about 0.005% near the coldest.
        if (Random::Value() >= std::exp(static_cast<float>(unmet - unmetNow) / temperature)) {
            bench.Restore(before);
            continue;
        }
        unmet = unmetNow;
        if (unmet < fewest) std::tie(fewest, best) = std::pair(unmet, bench.CurrentSeating());
    }
    // The last seating tried may be worse than the best, and the scores belong to it until they
    // are taken again.
    bench.Restore(best);
    bench.Rescore();
}

/// The moves from one seating to the current one. Switches go first, so that nobody sits down on a folded seat.
std::vector<std::string> MovesFrom(const Workbench::Seating& before, const Workbench& bench) {
    std::vector<std::string> moves;
    for (std::size_t i = 0; const Workbench::Switch& prop : bench.Switches()) {
        const bool goesOutByItself = prop.isExclusive && !prop.isOn();
        // `i++` is evaluated first, so the index keeps step with the switches even when no tap is
        // written.
        if (before.switches[i++] != prop.isOn() && !goesOutByItself) moves.push_back("tap " + prop.name);
    }
    for (std::size_t i = 0; const People::MovableEntity* rider : bench.Riders()) {
        if (before.seats[i++] == rider->GetSeat()) continue;
        Move move{.name = rider->Owner().Name()};
        // Seats are named by row and column: "r2c5" gives y = 2 and x = 5.
        std::sscanf(rider->GetSeat()->Owner().Name().c_str(), "r%dc%d", &move.cell.y, &move.cell.x);
        moves.push_back(move.ToText());
    }
    return moves;
}

bool ReportErrors(Game& game) {
    const std::vector<std::string> errors = game.TakeErrors();
    for (const std::string& error : std::set(errors.begin(), errors.end())) std::cerr << "logged: " << error << '\n';
    return errors.empty();
}

}  // namespace

bool Solve(const std::string& level) {
    const Walkthrough known = LoadWalkthrough(LevelName(level));
    Game game;
    game.Enter(level);
    Workbench bench(game);
    bool solved = true;
    std::size_t stop = 0;
    do {
        const Workbench::Seating before = bench.CurrentSeating();
        Search(bench);
        std::vector<std::string> moves = MovesFrom(before, bench);
        // Luggage has no wishes to search for: the walkthrough's own block moves are kept.
        for (const Move& move : stop < known.size() ? known[stop] : std::vector<Move>{}) {
            if (move.kind != Move::Kind::Block) continue;
            // Applied as well as printed, so that the check below and the next stop see the
            // luggage in its new place.
            bench.Apply(move);
            moves.push_back(move.ToText());
        }
        const std::vector<std::string> unhappy = bench.Unhappy();
        solved = solved && unhappy.empty();
        // A stop that is not solved is printed too, with the unhappy ones in a YAML comment, and
        // the later stops are still searched.
        std::cout << "- [" << Join(moves) << "]" << (unhappy.empty() ? "" : "  # still unhappy: ") << Join(unhappy)
                  << '\n';
        ++stop;
    } while (bench.NextStop());
    // The report comes first in the condition, so errors are printed even when the level is not
    // solved.
    return ReportErrors(game) && solved;
}

bool Score(const std::string& level) {
    Game game;
    game.Enter(level);
    Workbench bench(game);
    bench.TakeTime(true);
    // `std::ws` skips blank lines and indentation, so `Parse` does not get an empty line.
    for (std::string line; std::getline(std::cin >> std::ws, line);) bench.Apply(Move::Parse(line));
    for (const People::TraitableEntity* rider : bench.Judged()) {
        std::cout << rider->Owner().Name() << (rider->IsPerfectScore() ? " happy\n" : " unhappy\n");
    }
    return ReportErrors(game);
}

}  // namespace Playtest
