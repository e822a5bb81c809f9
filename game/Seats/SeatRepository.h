#pragma once

#include "engine/Scene/Asset.h"
#include "game/Seats/SeatList.h"

namespace Seats {

/// Every seat that exists now, in the order of creation.
class SeatRepository final : public Engine::Asset {
public:
    void AddSeat(Seat& seat);
    void RemoveSeat(Seat& seat);

    const SeatList& Seats() const { return _allSeats; }
    /// The first seat that holds nothing, or none.
    Seat* GetEmptySeat() const;

private:
    SeatList _allSeats;
};

}  // namespace Seats
