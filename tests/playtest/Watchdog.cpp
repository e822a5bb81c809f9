/*
 * Inspects the game after each step and throws at the first broken rule. Logged errors are checked
 * everywhere, seats and places only inside a level that is not loading. SurveyNewLevel gathers the
 * seats, entities and blocks once per level, and the later checks work on those lists.
 * InspectSeats follows the link from seat to occupant and WhatHasNoPlace the one from entity to
 * seat, so together they find a link that only one side knows of.
 */
#include "tests/playtest/Watchdog.h"

#include "game/Blocks/ObjectParent.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "game/UI/BusSceneManagement.h"
#include "tests/playtest/LevelPlayer.h"
#include "tests/playtest/Stage.h"

namespace Playtest {

using namespace Engine;
using UI::BusSceneManagement;

namespace {

template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... args) {
    throw std::runtime_error(Format(pattern, args...));
}

template <class T>
void Gather(std::vector<Ref<T>>& list) {
    const std::vector<T*> found = Global<World>().FindAll<T>();
    list.assign(found.begin(), found.end());
}

/// Its stop has come, and it is not getting off.
template <class T>
bool IsInPlay(const Ref<T>& thing) {
    return thing && thing->Owner().IsActive() && !thing->WillGoDown();
}

}  // namespace

Watchdog::Watchdog(Game& game, std::vector<std::string> excused) : _game(game), _excused(std::move(excused)) {
    game.Stepped.Register(this, &Watchdog::Inspect);
}

void Watchdog::Inspect() {
    ++_frames;
    InspectLog();
    // A level takes a few frames behind the curtain to be set up and restored.
    if (!Stage::IsInLevel() || (BusSceneManagement::LOADING_GAME() && !BusSceneManagement::IsLeavingScene())) return;
    // The references come from one world, so a first seat that is gone means that the lists belong
    // to an earlier level and must be gathered again.
    if (_seats.empty() || !_seats.front()) SurveyNewLevel();
    InspectSeats();
    InspectPlaces();
    if (LevelPlayer::Score() > LevelPlayer::MaxScore())
        Fail("the score is {0} of {1}", LevelPlayer::Score(), LevelPlayer::MaxScore());
}

void Watchdog::InspectLog() {
    // TakeErrors comes before the level check in Inspect, so errors logged in menus or while
    // loading are caught too.
    for (const std::string& error : _game.TakeErrors()) {
        const auto excuses = [&error](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(_excused, excuses)) Fail("logged: {0}", error);
        ++_errorsExcused;
    }
}

void Watchdog::SurveyNewLevel() {
    Gather(_seats);
    Gather(_entities);
    Gather(_blocks);
}

void Watchdog::InspectSeats() const {
    for (const Ref<Seat>& seat : _seats) {
        const People::MovableEntity* occupant = seat->GetEntity();
        if (occupant && occupant->GetSeat() != seat.Get())
            Fail("{0} is taken by {1}, who is elsewhere", seat->Owner().Name(), occupant->Owner().Name());
    }
}

void Watchdog::InspectPlaces() const {
    const std::vector<std::string> loose = WhatHasNoPlace();
    const std::size_t held = Stage::Mode()->IsPersonSelected() ? 1 : 0;
    // One loose entity is allowed while something is held and none otherwise. With a single loose
    // entity and nothing held, the message names it twice.
    if (loose.size() > held) Fail("{0} or {1} is neither placed nor held", loose.front(), loose.back());
    // A block on no floor is held, or was pushed out when the platform was strewn and lies where it can be picked up.
    const auto isOnNoFloor = [](const auto& block) { return IsInPlay(block) && !block->GetOccupiedInfo(); };
    // Something is held but no entity is loose, so it has to be a block. If each block in play has
    // its floor, the held thing is counted as placed as well.
    if (loose.size() < held && std::ranges::none_of(_blocks, isOnNoFloor)) Fail("{0}", "what is held also has a place");
}

// Returns the names of entities in play that are neither seated nor waiting; InspectPlaces
// compares their number with what is held. Contradictions within one entity, such as being seated
// and waiting at once, throw right here.
std::vector<std::string> Watchdog::WhatHasNoPlace() const {
    const MovePerson::PeopleQueue& queue = Stage::Queue();
    std::vector<std::string> loose;
    for (const auto& entity : _entities) {
        if (!IsInPlay(entity)) continue;
        const std::string& name = entity->Owner().Name();
        const Seat* seat = entity->GetSeat();
        const bool waits = queue.IsWaiting(*entity);
        if (!entity->Owner().IsActiveInHierarchy()) Fail("{0} was left behind", name);
        if (seat && seat->GetEntity() != entity.Get()) Fail("{0} has lost the seat {1}", name, seat->Owner().Name());
        if (seat && waits) Fail("{0} is both seated and waiting", name);
        if (!seat && !waits) loose.push_back(name);
    }
    return loose;
}

}  // namespace Playtest
