#pragma once

#include "engine/Scene/Component.h"

class Seat;

namespace MovePerson {
class PeopleQueue;
}
namespace People {
class MovableEntity;
}

namespace Seats {

class SeatCharacteristic;

/// Gives a seat a characteristic for the whole level.
class DefaultSeatCharacteristic final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<SeatCharacteristic> _seatCharacteristic;
    Engine::Ref<Seat> _seat;
};

/// Sends an entity straight to a seat when its stop comes, unless that seat is taken.
class SetSeatOnStart final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SetDefaultSeat();

    Engine::Ref<People::MovableEntity> _movableEntity;
    Engine::Ref<Seat> _seat;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
};

}  // namespace Seats
