/*
 * Brings one group of boarders into play. SetStopNumber gives the stop its index, OnStart hides
 * the boarders unless NextStop has already run, and NextStop shows them and queues them for the
 * drop. The enabled flag stays set from then on, even after DisableStop, so a stop is played once.
 * Stops can share their round events, since the current stop decides whose dialog starts.
 */
#include "game/Bus/BusStop.h"

#include <algorithm>

#include "engine/Scene/Fields.h"
#include "game/Dialog/SceneDialogGraph.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/SideWalk.h"
#include "game/People/TraitableEntity.h"

namespace Bus {

void BusStop::Describe(Engine::Fields& fields) {
    fields.Optional("peopleAtStop", _peopleAtStop);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("roundStarted", _roundStarted);
    fields.Required("completeRound", _completeRound);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Optional("openDoorDialog", _openDoorDialog);
    fields.Optional("confirmButtonPressedDialog", _confirmButtonPressedDialog);
    fields.Optional("peopleAboutToLeaveDialog", _peopleAboutToLeaveDialog);
    fields.Required("currentStop", _currentStop);
    fields.Required("sideWalk", _sideWalk);
}

void BusStop::OnCreate() {
    _roundStarted->Register(this, &BusStop::OpenDoorDialog);
    _completeRound->Register(this, &BusStop::OpenConfirmButtonDialog);
    _triggerPeopleDown->Register(this, &BusStop::OpenPeopleAboutToLeaveDialog);
}

void BusStop::OnStart() {
    // The boarders were active until now so that they could add to the level's maximum score.
    if (_stopEnabled) return;
    for (const auto& entity : _peopleAtStop) {
        if (entity) entity->Owner().SetActive(false);
    }
}

void BusStop::SetStopNumber(int value) {
    _stop = value;
    for (const auto& entity : _peopleAtStop) {
        if (auto* passenger = entity.As<People::TraitableEntity>()) passenger->SetInitStop(value);
    }
}

// BusLine may ask again for a stop already in play, so the first check keeps its boarders from
// being queued twice.
void BusStop::NextStop(int stop, bool loading) {
    if (_stopEnabled) return;
    _stop = stop;
    _sideWalk->EnableSideWalk();
    for (const auto& entity : _peopleAtStop) {
        if (!entity) continue;
        if (!loading) _peopleQueue->AddMovableEntity(*entity);
        entity->Owner().SetActive(true);
    }
    // While loading there is no drop, so EnableBusStop does not fire for that stop.
    if (!loading) StartRoutine(WaitAFrameAndDrop());
    _stopEnabled = true;
}

Engine::Routine BusStop::WaitAFrameAndDrop() {
    co_await Engine::NextFrame{};
    for (const auto& entity : _peopleAtStop) {
        if (!entity) continue;
        entity->Activate();
        entity->PressAnimation(false, false, false);
    }
    EnableBusStop.Fire();
}

void BusStop::DisableStop() {
    Owner().SetActive(false);
    _peopleQueue->EmptyQueue();
}

// A boarder who is already down gives up the seat before being destroyed. CheckOnLoad fires even
// when nobody is removed.
void BusStop::CheckPeopleAtStopAtLoad() {
    for (const auto& entity : _peopleAtStop) {
        if (!entity || !entity->IsDown()) continue;
        entity->LeaveSeat();
        entity->Owner().Destroy();
        _sideWalk->RemoveEntity(*entity);
    }
    CheckOnLoad.Fire();
}

// Each boarder counts the stops still to ride, from the boarding stop at the earliest. Boarding at
// 2 and leaving at 5 gives 3 points at stop 1, 1 at stop 4 and 0 from stop 5 on.
int BusStop::PointsLeftAt(int stop) const {
    int points = 0;
    for (const auto& entity : _peopleAtStop) {
        const auto* passenger = entity.As<People::TraitableEntity>();
        if (passenger) points += std::max(0, passenger->GetStopDown() - std::max(stop, _stop));
    }
    return points;
}

void BusStop::OpenDoorDialog() {
    StartDialogAt(_stop, _openDoorDialog);
}

void BusStop::OpenConfirmButtonDialog() {
    StartDialogAt(_stop, _confirmButtonPressedDialog);
}

void BusStop::OpenPeopleAboutToLeaveDialog() {
    // People get off on arrival at the following stop.
    StartDialogAt(_stop + 1, _peopleAboutToLeaveDialog);
}

// Does nothing without a dialog or on another stop's turn, so a stop can listen to its events
// throughout the level.
void BusStop::StartDialogAt(int stop, Engine::Ref<Dialog::SceneDialogGraph> dialog) const {
    if (dialog && _currentStop->Value() == stop) dialog->StartDialog();
}

}  // namespace Bus
