/*
 * Changes a level's seating directly, without a pointer, so that many arrangements can be tried
 * and scored quickly. The constructor finds the seats and switches once, while Survey finds the
 * riders anew at each stop. Apply, MoveAtRandom and Shuffle change the arrangement, CurrentSeating
 * and Restore save it and bring it back, and Judged and Unhappy read the result. A Seating matches
 * riders and switches by index, so it is valid only until the next Survey.
 */
#include "tests/playtest/Workbench.h"

#include "engine/Core/Random.h"
#include "game/Blocks/ObjectParent.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/PlaceTags.h"
#include "game/Seats/InteractiveSeat.h"
#include "game/Seats/SeatObjects/SeatObject.h"
#include "game/Seats/SeatObjects/StreetLightWithMosquitos.h"
#include "game/Seats/SeatUpdater.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Playtest {

using namespace Engine;
using InteractiveElements::InteractiveElement;
using MovePerson::Accepts;
using People::MovableEntity;
using People::TraitableEntity;

namespace {

MovePerson::PeopleQueue& Queue() {
    return GetAsset<MovePerson::PeopleQueue>("seating/people-queue");
}

/// The shortest path by which `TestApp::Find` arrives at this object.
std::string ShortName(const Testing::TestApp& app, const SceneObject& object) {
    std::string name = object.Name();
    // Puts one more parent in front until the lookup gives this very object: if "Lamp" finds
    // another one, "Post/Lamp" is tried next. The full path has to lead to the object, as the loop
    // has no other end.
    for (const SceneObject* above = object.Parent(); &app.Find(name) != &object; above = above->Parent()) {
        name = Format("{0}/{1}", above->Name(), name);
    }
    return name;
}

// Pairs each prop with the interactive element that switches it: the first one at or below the
// prop, or else one above it. A prop without either is left out. isOn reads the prop's state
// afresh at each call.
template <class Prop, class IsOn>
void FindSwitches(const Testing::TestApp& app, std::vector<Workbench::Switch>& switches, IsOn isOn,
                  bool isExclusive = false) {
    for (Prop* prop : Global<World>().FindAll<Prop>()) {
        const SceneObject& object = prop->Owner();
        const std::vector<InteractiveElement*> below = object.GetComponentsInChildren<InteractiveElement>();
        InteractiveElement* element = below.empty() ? object.GetComponentInParent<InteractiveElement>() : below.front();
        if (element)
            switches.push_back({ShortName(app, element->Owner()), element, [=] { return isOn(*prop); }, isExclusive});
    }
}

}  // namespace

Workbench::Workbench(Testing::TestApp& app) : _app(app), _seats(Global<World>().FindAll<Seat>()) {
    _seatList.assign(_seats.begin(), _seats.end());
    const auto isActive = [](const auto& prop) { return prop.Active(); };
    FindSwitches<Seats::SeatObjects::SeatObject>(app, _switches, isActive);
    FindSwitches<Seats::InteractiveSeat>(app, _switches, isActive);
    FindSwitches<Seats::SeatObjects::StreetLightWithMosquitos>(
        app, _switches, [](auto& lamp) { return !lamp.IsDisabled(); }, true);

    Testing::Number("complain-chance").SetValue(0);
    Testing::Event("round-started").Register(this, [this] { _roundStarted = true; });
    Testing::Event("level-ended").Register(this, [this] { _ended = true; });
    Survey();
}

// The condition holds at once; the call is made for the dialogs it skips and the two frames it
// steps, after which riders who start in a seat have taken it.
void Workbench::Survey() {
    RunUntil([] { return true; });
    _riders = Global<World>().FindAll<MovableEntity>();
    std::erase_if(_riders,
                  [](MovableEntity* rider) { return rider->WillGoDown() || !rider->Owner().IsActiveInHierarchy(); });
    // A fixed order by name keeps the indices of a Seating and the order of Shuffle independent of
    // how the world lists its objects.
    std::ranges::sort(_riders, {}, [](MovableEntity* rider) { return rider->Owner().Name(); });
}

// Carries the move out without asking whether the seat accepts the rider; MoveAtRandom and Shuffle
// ask before they call Put.
void Workbench::Apply(const Move& move) {
    if (move.kind == Move::Kind::Seat) {
        Put(_app.Find<MovableEntity>(move.name), _app.Find<Seat>(move.Target()));
    } else if (move.kind == Move::Kind::Tap) {
        _app.Find<InteractiveElement>(move.name).Play();
    } else {
        auto& block = _app.Find<Blocks::ObjectParent>(move.name);
        // The block gives up its old tiles first, so that it cannot stand in its own way when it
        // moves by less than its size.
        block.EmptyTiles(false, false);
        _app.Find<Blocks::FloorTile>(move.Target()).GridParent()->Fill(block, move.cell.x, move.cell.y);
    }
}

// Seats a rider and sends whoever sat there the other way: into the rider's old seat, or into the
// queue if the rider had none. The rider is lifted first, so the old seat is free by the time the
// occupant needs it.
void Workbench::Put(MovableEntity& rider, Seat& seat) {
    Seat* origin = rider.GetSeat();
    if (origin == &seat) return;
    Lift(rider);
    PassTime();
    if (MovableEntity* occupant = seat.GetEntity()) {
        Lift(*occupant);
        origin ? origin->FillSeat(*occupant) : Queue().AddMovableEntity(*occupant);
    }
    seat.FillSeat(rider);
    PassTime();
}

// Takes the rider out of the seat and the queue alike, so the caller has to find a new place for
// it.
void Workbench::Lift(MovableEntity& rider) {
    rider.LeaveSeat();
    Queue().RemoveFromQueue(rider);
}

void Workbench::PassTime() {
    // Now and then regardless, since what passengers take off is only destroyed at a frame's end.
    constexpr int MaxMovesInFrame = 100;
    // Steps at each call if _takeTime is set, and otherwise at every hundredth. Put calls this
    // twice, so a frame passes after 50 completed moves at the latest.
    if (!_takeTime && ++_movesSinceFrame < MaxMovesInFrame) return;
    _movesSinceFrame = 0;
    _app.Step();
}

void Workbench::MoveAtRandom() {
    constexpr float TapChance = 0.1F;
    if (!_switches.empty() && Random::Value() < TapChance) return Random::Pick(_switches).element->Play();

    MovableEntity& rider = *Random::Pick(_riders);
    Seat& seat = *Random::Pick(_seats);
    const MovableEntity* occupant = seat.GetEntity();
    // An occupant has to be movable, and the rider's old seat has to accept it. If the rider has
    // no seat, the occupant goes to the queue and no seat needs to accept it. A draw that fails
    // these tests changes nothing.
    const bool canSwap =
        !occupant || (occupant->CanBeMoved() && (!rider.GetSeat() || Accepts(rider.GetSeat()->Owner(), occupant)));
    if (rider.CanBeMoved() && Accepts(seat.Owner(), &rider) && canSwap) Put(rider, seat);
}

// Lifts all movable riders before seating any, so that each can choose among all the seats this
// frees. Riders who cannot be moved keep their seats. Earlier choices narrow the later ones, and a
// rider with no accepting seat left ends the shuffle with a ContentError.
void Workbench::Shuffle() {
    for (MovableEntity* rider : _riders) {
        if (rider->CanBeMoved()) Lift(*rider);
    }
    for (MovableEntity* rider : _riders) {
        if (rider->GetSeat()) continue;
        std::vector<Seat*> free = _seats;
        std::erase_if(free, [rider](Seat* seat) { return seat->IsFilled() || !Accepts(seat->Owner(), rider); });
        if (free.empty()) throw ContentError(Format("there is no seat left for {0}", rider->Owner().Name()));
        Put(*rider, *Random::Pick(free));
    }
    for (const Switch& prop : _switches) {
        if (Random::Range(0, 2) == 1) prop.element->Play();
    }
}

Workbench::Seating Workbench::CurrentSeating() const {
    Seating seating;
    for (MovableEntity* rider : _riders) seating.seats.push_back(rider->GetSeat());
    for (const Switch& prop : _switches) seating.switches.push_back(prop.isOn());
    return seating;
}

// Works in two passes because riders may have traded seats: if A and B swapped, both have to get
// up before either can sit down again. Riders already in the right seat are not touched.
void Workbench::Restore(const Seating& seating) {
    for (std::size_t i = 0; i < _riders.size(); ++i) {
        if (_riders[i]->GetSeat() != seating.seats[i]) Lift(*_riders[i]);
    }
    for (std::size_t i = 0; i < _riders.size(); ++i) {
        if (_riders[i]->GetSeat() != seating.seats[i]) seating.seats[i]->FillSeat(*_riders[i]);
    }
    // On before off, because lighting one street lamp puts out the others.
    for (const bool wanted : {true, false}) {
        for (std::size_t i = 0; i < _switches.size(); ++i) {
            // The state is read again just before each switch, since playing an earlier one may
            // have changed it.
            if (seating.switches[i] == wanted && _switches[i].isOn() != wanted) _switches[i].element->Play();
        }
    }
}

void Workbench::Rescore() {
    GetAsset<Seats::SeatUpdater>("seating/updater").UpdateSeats(_seatList);
}

std::vector<TraitableEntity*> Workbench::Judged() const {
    std::vector<TraitableEntity*> judged;
    for (MovableEntity* rider : _riders) {
        // Riders without a seat are left out here, whereas Unhappy counts them.
        if (Seat* seat = rider->GetSeat(); seat && seat->GetTraitableEntity())
            judged.push_back(seat->GetTraitableEntity());
    }
    return judged;
}

std::vector<std::string> Workbench::Unhappy() const {
    std::vector<std::string> names;
    for (MovableEntity* rider : _riders) {
        const TraitableEntity* judged = rider->GetSeat() ? rider->GetSeat()->GetTraitableEntity() : nullptr;
        // A seated rider whose seat has nobody to judge counts as content.
        if (!rider->GetSeat() || (judged && !judged->IsPerfectScore())) names.push_back(rider->Owner().Name());
    }
    return names;
}

void Workbench::Settle() {
    constexpr float Seconds = 0.6F;
    _app.Run(Seconds);
}

bool Workbench::NextStop() {
    // Cleared before the event is fired, so that only a round started by this call ends the wait.
    _roundStarted = false;
    Testing::Event("complete-round").Fire();
    RunUntil([this] { return _roundStarted || _ended; });
    if (!_ended) Survey();
    return !_ended;
}

// Skips an open dialog at each check, as nobody is there to read it, and then tests the condition.
// Throws if the condition is not met within the patience.
void Workbench::RunUntil(const std::function<bool()>& condition) {
    constexpr float Patience = 120;
    const auto& dialogOpen = Testing::Flag("dialog-open");
    const auto isReached = [&] {
        if (dialogOpen.Value()) Testing::Event("skip-all-dialog").Fire();
        return condition();
    };
    if (!_app.RunUntil(isReached, Patience)) throw std::runtime_error("the level does not go on");
    // Those who start in a seat take it a frame after their stop comes.
    _app.Step(2);
}

}  // namespace Playtest
