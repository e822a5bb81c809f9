/*
 * Switches one seat between its sitting and standing types, together with the anchor positions and
 * scene objects that belong to each. The initial state is applied at start without a re-score,
 * while a later toggle flips the state and then re-scores the neighbourhood.
 */
#include "game/Seats/InteractiveSeat.h"

#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"

namespace Seats {

void InteractiveSeat::Describe(Engine::Fields& fields) {
    InteractiveElementBinaryStateListener::Describe(fields);
    fields.Required("seat", _seat);
    fields.Required("standingType", _standingType);
    fields.Required("sittedType", _sittedType);
    fields.Optional("standingObjects", _standingObjects);
    fields.Optional("sittedObjects", _sittedObjects);
    fields.Optional("chairOpened", _chairOpened);
    fields.Optional("seatPosOpen", _seatPosOpen);
    fields.Optional("seatPosClosed", _seatPosClosed);
    fields.Optional("arrowPosOpen", _arrowPosOpen);
    fields.Optional("arrowPosClosed", _arrowPosClosed);
}

void InteractiveSeat::OnStart() {
    SetActive(_chairOpened);
}

void InteractiveSeat::PlayAnimation() {
    SetActive(!_active);
    // This comes after the switch, so that wishes are judged against the new seat type.
    _seat->UpdateNeighbours();
}

void InteractiveSeat::SetActive(bool active) {
    _active = active;
    if (active) {
        _seat->ChangeSeatType(*_sittedType, _seatPosOpen, _arrowPosOpen);
    } else {
        _seat->ChangeSeatType(*_standingType, _seatPosClosed, _arrowPosClosed);
    }
    for (const auto& object : _standingObjects) object->SetActive(!active);
    for (const auto& object : _sittedObjects) object->SetActive(active);
}

}  // namespace Seats
