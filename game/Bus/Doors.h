#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
}
namespace Events {
class BaseEvent;
class BoolVariable;
}  // namespace Events

namespace Bus {

class AutomaticBusEngine;

/// Ties the engine to the stops: a completed stop shuts the door and starts the drive, and arriving lets people off.
class VehicleDoor : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    virtual void SetOpen(bool /*open*/) {}
    virtual Engine::Routine WaitUntilDoorIsClosed() = 0;

private:
    void OnStart() override;

    void LevelFinishedLoading() { SetOpen(true); }
    void BusStopped() { OpenDoor(); }
    void OpenDoor();
    void CloseDoor();
    Engine::Routine Depart();

    Engine::Ref<Events::BaseEvent> _doorClosed;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<Events::BaseEvent> _busStoppedEvent;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<Events::BoolVariable> _canMoveBus;
    Engine::Ref<AutomaticBusEngine> _busEngine;
    Engine::Ref<Events::BaseEvent> _levelFinishedLoadingEvent;
};

/// The animated doors of a bus or a train, which waits for them to shut.
class BusDoor : public VehicleDoor {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void SetOpen(bool open) override;
    Engine::Routine WaitUntilDoorIsClosed() override;

    Engine::Ref<Engine::Animator> _frontDoorAnimator;
    Engine::Ref<Engine::Animator> _backDoorAnimator;
};

/// Stands in for the door of a vehicle that has none to animate.
class BoatDoor : public VehicleDoor {
private:
    Engine::Routine WaitUntilDoorIsClosed() override;
};

}  // namespace Bus
