#pragma once

#include "engine/Scene/Asset.h"
#include "game/Seats/SeatList.h"
#include "game/Utils/TArray.h"

namespace SeatBaking {

/// Indexed by column and row. Row 0 is the back row and column 0 the leftmost; a cell may hold no seat.
using SeatGrid = Extensions::TArray<Engine::Ref<Seat>>;

/// Holds the seat grid of the level being played.
class CurrentSeatsLocator final : public Engine::Asset {
public:
    /// Also tells every seat its row and column.
    void SetSeats(SeatGrid seats);

    const SeatGrid& Seats() const { return _seats; }
    /// The number of rows.
    int MaxRow() const { return _maxRow; }
    /// The number of columns.
    int MaxColumn() const { return _maxColumn; }

    /// None for an empty cell and outside the grid.
    Seat* GetSeat(int seatRow, int seatColumn) const;
    /// The same cell as a list of one seat or none, so that it can be scanned like a ring.
    SeatSpan GetCell(int seatRow, int seatColumn) const;

private:
    SeatGrid _seats;
    int _maxRow = 0;
    int _maxColumn = 0;
};

}  // namespace SeatBaking
