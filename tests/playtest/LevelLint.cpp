/*
 * Takes a level from its first stop to its last on the moves of its walkthrough, and records where
 * its data breaks a rule. The level file is checked on its own first, for travel times and names,
 * and the running level after that. Each stop gets a new StopLint, while the findings, the bench
 * and the figures are shared by reference, so the figures add up over the whole level. The riders
 * are checked as they arrive, then the walkthrough seats them, and the random checks come last.
 * Those stir the seating, so the answer is saved before them and restored before the next stop.
 */
#include "tests/playtest/LevelLint.h"

#include "engine/Core/TypeName.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/Person.h"
#include "game/People/PersonShape.h"
#include "game/People/Traits/TraitBases.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/playtest/FaceLint.h"
#include "tests/playtest/LuggageLint.h"
#include "tests/playtest/TextLint.h"
#include "tests/playtest/Workbench.h"

namespace Playtest {

using namespace Engine;
using People::MovableEntity;
using People::TraitableEntity;

namespace {

// The index counts stops from 0, and a boarder without "leaves" rides to the last stop. With a
// last stop of 3, whoever boards at 1 may leave at 2 or 3. Boarding at 3 is reported even without
// "leaves", since 3 is not later than 3.
void LintFile(Findings& findings, const Node& file) {
    const int last = Testing::Integer("current-stop").MaxValue();
    // Kept over all the stops, so a name counts as taken even when its first bearer has left
    // before the second boards.
    std::set<std::string> names;
    for (int index = 0; const Node& stop : file["stops"].Items()) {
        for (const auto& [moment, lines] : stop["dialogs"].Entries()) LintDialog(findings, lines);
        for (const Node& boarder : stop["boarding"].Items()) {
            const std::string& name = boarder["name"].Text();
            const int leaves = boarder.Find("leaves") ? boarder["leaves"].AsInt() : last;
            if (leaves <= index || leaves > last)
                findings.Add("{0} boards at {1} and leaves at {2}", name, index, leaves);
            if (!names.insert(name).second) findings.Add("there are two of {0}", name);
        }
        ++index;
    }
}

// Matters only when some rider has a "Dish", so other stops return at once. Each seat not tagged
// "PersonOnly" claims its tier 1 neighbours, and a neighbour claimed before is a finding: if seats
// A and C both border B, then A claims it and the insert for C fails.
void LintPlates(Findings& findings, const Workbench& bench) {
    if (!std::ranges::any_of(bench.Riders(), [](MovableEntity* rider) { return rider->Owner().Find("Dish"); })) return;
    std::set<const Seat*> served;
    for (const Seat* seat : bench.Seats()) {
        if (seat->Owner().Tag() == "PersonOnly") continue;
        for (const Ref<Seat>& neighbour : seat->GetTier1Seats()) {
            if (!served.insert(neighbour.Get()).second)
                findings.Add("two plates can feed {0}", neighbour->Owner().Name());
        }
    }
}

/// Checks one stop, with everyone who rides at it.
class StopLint {
public:
    StopLint(Findings& findings, Workbench& bench, LevelFigures& figures)
        : _findings(findings), _bench(bench), _figures(figures) {}

    // Has to run before the moves of the stop, while the newcomers are still where their arrival
    // put them. A rider with neither a seat nor a place in the queue has found no room.
    void CheckRiders() {
        const auto& queue = GetAsset<MovePerson::PeopleQueue>("seating/people-queue");
        for (MovableEntity* rider : _bench.Riders()) {
            LintKey(_findings, rider->GetLocalizationKey());
            if (!rider->GetSeat() && !queue.IsWaiting(*rider))
                _findings.Add("no room to wait for {0}", rider->Owner().Name());
            if (const auto* wisher = dynamic_cast<TraitableEntity*>(rider)) CheckWishes(*wisher);
        }
    }

    // Seats everyone at random many times and counts the seatings that leave nobody unhappy, along
    // with all the unhappy passengers. With 10 passengers, 1000 seatings and 2500 unhappy in
    // total, the share is 1 - 2500 / 10000 = 0.75. A stop with nobody to score returns before the
    // division and leaves the figures as they were.
    void MeasureLuck() {
        int lucky = 0;
        std::size_t unhappy = 0;
        for (int i = 0; i < LevelFigures::RandomSeatings; ++i) {
            _bench.Shuffle();
            _bench.Rescore();
            lucky += _bench.Unhappy().empty() ? 1 : 0;
            unhappy += _bench.Unhappy().size();
        }
        const auto passengers = static_cast<int>(_bench.Judged().size());
        if (passengers == 0) return _findings.Add("there is nobody to score");
        const float share =
            1 - static_cast<float>(unhappy) / static_cast<float>(passengers * LevelFigures::RandomSeatings);
        // Each minimum is taken on its own, so the two figures may come from different stops.
        _figures.luckySeatings = std::min(_figures.luckySeatings, lucky);
        _figures.luckyShare = std::min(_figures.luckyShare, share);
        _figures.mostPassengers = std::max(_figures.mostPassengers, passengers);
    }

    /// After every move, each wish must stand as a fresh scoring of all seats would have it.
    void CheckFairness() {
        constexpr int Moves = 300;
        _bench.TakeTime(true);
        for (int i = 0; i < Moves; ++i) {
            _bench.MoveAtRandom();
            const std::set<std::string> before = UnmetWishes();
            _bench.Rescore();
            std::vector<std::string> changed;
            // Holds what stands in just one of the two sets, so a wish wrongly met shows up as
            // well as one wrongly unmet. The algorithm needs sorted input, which std::set
            // provides.
            std::ranges::set_symmetric_difference(before, UnmetWishes(), std::back_inserter(changed));
            for (const std::string& wish : changed) _findings.Add("{0} depends on the order of the moves", wish);
        }
        _bench.TakeTime(false);
    }

    /// Wherever the riders end up, each can be picked up by its face.
    void CheckFaces() {
        constexpr int Seatings = 30;
        for (int i = 0; i < Seatings; ++i) {
            _bench.Shuffle();
            _bench.Settle();
            LintFaces(_findings, _bench.Riders());
        }
    }

private:
    // Notes the class of each trait for the campaign's tally, and checks that the people a wish
    // names ride at this very stop. Someone who has left or has yet to board is not among the
    // riders and is reported.
    void CheckWishes(const TraitableEntity& wisher) {
        constexpr std::size_t MaxWishes = 4;
        const std::string& name = wisher.Owner().Name();
        if (wisher.TraitInfos().size() > MaxWishes) _findings.Add("{0} has more wishes than a card holds", name);
        for (const Ref<People::Traits::Trait>& trait : wisher.GetTraits()) {
            _figures.typesUsed.insert(TypeName(typeid(*trait.Get())));
            if (std::ranges::count(wisher.GetTraits(), trait) > 1)
                _findings.Add("{0} has {1} twice", name, trait->Name());
            for (const MovableEntity* other : Subjects(wisher, *trait)) {
                if (std::ranges::count(_bench.Riders(), other) > 0) continue;
                _findings.Add("{0}'s wish {1} is about someone who is not here", name, trait->Name());
            }
        }
    }

    // Gathers the others a trait refers to from the three places that can hold them: a single
    // entity, a list and the members of a gang. A shape that is no gang, or no shape at all, fails
    // the cast and adds nobody.
    std::vector<const MovableEntity*> Subjects(const TraitableEntity& wisher,
                                               const People::Traits::Trait& trait) const {
        std::vector<const MovableEntity*> subjects;
        if (trait.Is<People::Traits::Wedding::PersonTrait>()) subjects.push_back(wisher.GetAdditionalEntity(trait));
        for (const auto& item : wisher.GetAdditionalMovableEntities(trait)) subjects.push_back(item.Get());
        if (const auto* gang = dynamic_cast<const People::PersonGang*>(wisher.GetAdditionalShape(trait))) {
            for (const auto& member : gang->People()) subjects.push_back(member.Get());
        }
        return subjects;
    }

    // Wishes are compared by their text, rider's name included, so two of one rider's wishes that
    // read the same count as one.
    std::set<std::string> UnmetWishes() const {
        std::set<std::string> unmet;
        for (const TraitableEntity* rider : _bench.Judged()) {
            for (const People::TraitInfo& line : rider->TraitInfos()) {
                if (!line.IsCompleted) unmet.insert(Format("{0}'s {1}", rider->Owner().Name(), line.LocalizedText));
            }
        }
        return unmet;
    }

    Findings& _findings;
    Workbench& _bench;
    LevelFigures& _figures;
};

}  // namespace

LevelFigures LintLevel(Findings& findings, Testing::TestApp& app, const Node& file, const Walkthrough& walkthrough) {
    LevelFigures figures;
    LintFile(findings, file);
    LintKeysOfWorld(findings);
    // Component classes are collected once, from the world as it is at the first stop, while
    // CheckWishes adds the trait classes at each stop. The dereference makes typeid name the
    // object's own class and not Component.
    for (const Component* component : Global<World>().FindAll<Component>())
        figures.typesUsed.insert(TypeName(typeid(*component)));

    Workbench bench(app);
    std::size_t stop = 0;
    do {
        StopLint lint(findings, bench, figures);
        lint.CheckRiders();
        LintFaces(findings, bench.Riders());
        LintPlates(findings, bench);
        LintLuggage(findings, stop);
        if (stop >= walkthrough.size()) {
            findings.Add("the walkthrough has no moves for stop {0}", stop);
            return figures;
        }
        for (const Move& move : walkthrough[stop]) bench.Apply(move);
        const std::vector<std::string> unhappy = bench.Unhappy();
        // The later checks and stops build on this seating, so a walkthrough that fails ends the
        // check here, with the figures gathered so far.
        if (!unhappy.empty()) {
            findings.Add("at stop {0} the walkthrough leaves unhappy or waiting: {1}", stop, Join(unhappy));
            return figures;
        }
        // Taken before MeasureLuck, which shuffles the riders. The next stop must start from the
        // walkthrough's answer, because its moves were written to follow on from it.
        const Workbench::Seating answer = bench.CurrentSeating();
        lint.MeasureLuck();
        lint.CheckFairness();
        lint.CheckFaces();
        bench.Restore(answer);
        bench.Rescore();
        ++stop;
    } while (bench.NextStop());

    // Reached only when each stop was left with nobody unhappy, so a score short of the maximum
    // means that the scoring and the wishes disagree.
    const int score = Testing::Integer("current-score").Value();
    const int maximum = Testing::Integer("max-score").Value();
    if (score != maximum) findings.Add("everyone was happy, yet the score is {0} of {1}", score, maximum);
    return figures;
}

}  // namespace Playtest
