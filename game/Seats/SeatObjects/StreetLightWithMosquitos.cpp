#include "game/Seats/SeatObjects/StreetLightWithMosquitos.h"

#include "engine/Scene/Fields.h"
#include "game/InteractiveElements/ActivateObjectInteractiveElementListener.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatCharacteristic.h"
#include "game/Seats/SeatObjects/SeatObject.h"
#include "game/Seats/SeatUpdater.h"

namespace Seats::SeatObjects {

void StreetLightWithMosquitos::Describe(Engine::Fields& fields) {
    fields.Required("activateObject", _activateObject);
    fields.Required("mosquitoCharacteristic", _mosquitoCharacteristic);
    fields.Required("seats", _seats);
    fields.Required("seatUpdater", _seatUpdater);
}

void StreetLightWithMosquitos::OnStart() {
    _activateObject->StateChanged.Register(this, &StreetLightWithMosquitos::StateChanged);
    // A lamp restored dark announces nothing, or another would be drawn before the one saved lit is restored.
    _activateObject->RestoredToFirstState.Register(this, &StreetLightWithMosquitos::UpdateMosquitoes);
    StateChanged(_activateObject->IsEnabled());
}

bool StreetLightWithMosquitos::IsDisabled() const {
    return !_activateObject->IsEnabled();
}

void StreetLightWithMosquitos::EnableLight() {
    if (IsDisabled()) _activateObject->TriggerLight();
}

void StreetLightWithMosquitos::DisableLight() {
    if (!IsDisabled()) _activateObject->TriggerLight();
}

void StreetLightWithMosquitos::UpdateMosquitoes() {
    // A lamp that was dark already must leave alone a seat that it shares with the lit one.
    if (IsDisabled() && !_hasMosquitoes) return;
    _hasMosquitoes = !IsDisabled();
    SetCharacteristic(_seats, *_mosquitoCharacteristic, _hasMosquitoes);
    _seatUpdater->UpdateSeats(_seats);
}

void StreetLightWithMosquitos::StateChanged(bool lit) {
    UpdateMosquitoes();
    (lit ? NewLightEnabled : NewLightDisabled).Fire(*this);
}

}  // namespace Seats::SeatObjects
