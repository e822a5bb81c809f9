#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class InputAction;
}
namespace Seats {
class SeatRepository;
}

namespace MovePerson {

class PeopleQueue;

/// A shortcut for trying out levels: puts everyone who waits on the first empty seats.
class SitEveryone : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void SeatEveryone() const;

    Engine::Ref<Engine::InputAction> _seatEveryone;
    Engine::Ref<Seats::SeatRepository> _seatRepository;
    Engine::Ref<PeopleQueue> _peopleQueue;
};

}  // namespace MovePerson
