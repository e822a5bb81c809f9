#pragma once

#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"
#include "game/Seats/SeatList.h"

class Seat;
namespace Seats {
class SeatCharacteristic;
}

namespace Seats::SeatObjects {

/// A prop that the player switches on and off, changing what some seats offer.
class SeatObject : public InteractiveElements::InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    const SeatList& GetSeats() const { return _seats; }
    void AddSeat(Engine::Ref<Seat> seat) { _seats.push_back(seat); }

private:
    SeatList _seats;
};

/// Attaches the characteristic to every one of the seats, or takes it from them all.
void SetCharacteristic(SeatSpan seats, SeatCharacteristic& characteristic, bool attached);

}  // namespace Seats::SeatObjects
