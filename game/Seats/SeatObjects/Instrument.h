#pragma once

#include "engine/Scene/Component.h"
#include "game/Seats/SeatList.h"

namespace Engine {
class Animator;
}

namespace Seats::SeatObjects {

/// Is played while every one of its musicians' seats is taken.
class Instrument : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void SeatUpdated();

    SeatList _seats;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Seats::SeatObjects
