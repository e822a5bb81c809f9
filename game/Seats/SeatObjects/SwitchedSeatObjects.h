#pragma once

#include "game/Seats/SeatObjects/SeatObject.h"

namespace Engine {
class Animator;
}
namespace Seats {
class SeatCharacteristic;
class SeatUpdater;
}  // namespace Seats

namespace Seats::SeatObjects {

/// A seat object that each tap toggles, after which its seats are scored again.
class SwitchedSeatObject : public SeatObject {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    void OnStart() override;

    bool _isOpenDefault = false;
    Engine::Ref<SeatUpdater> _seatUpdater;
};

/// Blows cold air on its seats while it is on.
class AirConditioning : public SwitchedSeatObject {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActive(bool active) override;

private:
    Engine::Ref<SeatCharacteristic> _coldCharacteristic;
};

/// Shades its seats while it is open.
class BeachUmbrella : public SwitchedSeatObject {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActive(bool active) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<SeatCharacteristic> _shadeCharacteristic;
};

}  // namespace Seats::SeatObjects
