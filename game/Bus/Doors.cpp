/*
 * Opens and closes the vehicle's door and sends the vehicle on. A completed round leads to
 * CloseDoor, which starts Depart; that waits for the door, then for leave to move, and then calls
 * GoToNextStop. The kinds of door differ in how long closing takes: BusDoor times its front
 * animation, while BoatDoor waits a single frame.
 */
#include "game/Bus/Doors.h"

#include "engine/Motion/Animator.h"
#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/AutomaticBusEngine.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"

namespace Bus {

void VehicleDoor::Describe(Engine::Fields& fields) {
    fields.Required("doorClosed", _doorClosed);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Required("busStoppedEvent", _busStoppedEvent);
    fields.Required("completeRound", _completeRound);
    fields.Required("canMoveBus", _canMoveBus);
    fields.Required("busEngine", _busEngine);
    fields.Required("levelFinishedLoadingEvent", _levelFinishedLoadingEvent);
}

void VehicleDoor::OnStart() {
    _busStoppedEvent->Register(this, &VehicleDoor::BusStopped);
    _completeRound->Register(this, &VehicleDoor::CloseDoor);
    _levelFinishedLoadingEvent->Register(this, &VehicleDoor::LevelFinishedLoading);
}

void VehicleDoor::OpenDoor() {
    _triggerPeopleDown->Fire();
    SetOpen(true);
}

void VehicleDoor::CloseDoor() {
    // This fires as the door begins to close, not once it is shut.
    _doorClosed->Fire();
    SetOpen(false);
    StartRoutine(Depart());
}

Engine::Routine VehicleDoor::Depart() {
    co_await WaitUntilDoorIsClosed();
    // Checked after the door has closed, so a vehicle that is held back waits with its door shut.
    co_await Engine::Until([this] { return _canMoveBus->Value(); });
    _busEngine->GoToNextStop();
}

void BusDoor::Describe(Engine::Fields& fields) {
    VehicleDoor::Describe(fields);
    fields.Required("frontDoorAnimator", _frontDoorAnimator);
    fields.Optional("backDoorAnimator", _backDoorAnimator);
}

void BusDoor::SetOpen(bool open) {
    constexpr Engine::AnimatorId DoorOpen = "DoorOpen";
    _frontDoorAnimator->SetBool(DoorOpen, open);
    if (_backDoorAnimator) _backDoorAnimator->SetBool(DoorOpen, open);
}

Engine::Routine BusDoor::WaitUntilDoorIsClosed() {
    // The open state has long since played to its end, so a state still under way is the closing one.
    co_await Engine::Until([this] { return _frontDoorAnimator->NormalizedTime() < 1; });
    // The wait above ends when the closing state is first seen, so its length is still to run.
    // Only the front door is timed, as the back one is optional.
    co_await Engine::Seconds{_frontDoorAnimator->StateLength()};
}

Engine::Routine BoatDoor::WaitUntilDoorIsClosed() {
    co_await Engine::NextFrame{};
}

}  // namespace Bus
