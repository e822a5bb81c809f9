/*
 * Sets the animator's Play flag whenever one of its seats changes, true only if each holds a
 * traitable occupant.
 */
#include "game/Seats/SeatObjects/Instrument.h"

#include <algorithm>

#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"

namespace Seats::SeatObjects {

void Instrument::Describe(Engine::Fields& fields) {
    fields.Required("seats", _seats);
    fields.Required("animator", _animator);
}

void Instrument::OnStart() {
    for (const auto& seat : _seats) seat->OnSeatUpdated.Register(this, &Instrument::SeatUpdated);
}

void Instrument::SeatUpdated() {
    const auto hasMusician = [](const auto& seat) { return seat->GetTraitableEntity() != nullptr; };
    // All seats are looked at again each time, so no count has to be kept.
    _animator->SetBool("Play", std::ranges::all_of(_seats, hasMusician));
}

}  // namespace Seats::SeatObjects
