/*
 * Toggles seat objects that add or remove one characteristic on their seats. The base class
 * decides when to switch and the derived SetActive does the switching, storing the new state in
 * _active, which PlayAnimation reads back to find the opposite one. A tap also has the seats
 * scored again, whereas the start does not.
 */
#include "game/Seats/SeatObjects/SwitchedSeatObjects.h"

#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "game/Seats/SeatCharacteristic.h"
#include "game/Seats/SeatUpdater.h"

namespace Seats::SeatObjects {

void SwitchedSeatObject::Describe(Engine::Fields& fields) {
    SeatObject::Describe(fields);
    fields.Optional("isOpenDefault", _isOpenDefault);
    fields.Required("seatUpdater", _seatUpdater);
}

void SwitchedSeatObject::OnStart() {
    // Only the characteristic and the look are set here; no seat is scored.
    if (_isOpenDefault) SetActive(true);
}

void SwitchedSeatObject::PlayAnimation() {
    SetActive(!_active);
    _seatUpdater->UpdateSeats(GetSeats());
}

void AirConditioning::Describe(Engine::Fields& fields) {
    SwitchedSeatObject::Describe(fields);
    fields.Required("coldCharacteristic", _coldCharacteristic);
}

void AirConditioning::SetActive(bool active) {
    _active = active;
    SetCharacteristic(GetSeats(), *_coldCharacteristic, active);
}

void BeachUmbrella::Describe(Engine::Fields& fields) {
    SwitchedSeatObject::Describe(fields);
    fields.Required("animator", _animator);
    fields.Required("shadeCharacteristic", _shadeCharacteristic);
}

void BeachUmbrella::SetActive(bool active) {
    // Without this the next tap would request the same state again.
    _active = active;
    SetCharacteristic(GetSeats(), *_shadeCharacteristic, active);
    _animator->SetBool("Open", active);
}

}  // namespace Seats::SeatObjects
