/*
 * Keeps a seat grid, stamps each seat with its cell, and looks seats up by row and column.
 */
#include "game/Seats/CurrentSeatsLocator.h"

#include "game/Seats/Seat.h"

namespace SeatBaking {

void CurrentSeatsLocator::SetSeats(SeatGrid seats) {
    _seats = std::move(seats);
    // The sizes come before the loop because GetSeat checks its arguments against them.
    _maxColumn = _seats.Size().x;
    _maxRow = _seats.Size().y;
    for (int column = 0; column < _maxColumn; ++column) {
        for (int row = 0; row < _maxRow; ++row) {
            if (Seat* seat = GetSeat(row, column)) seat->SetRowAndColumn(column, row);
        }
    }
}

Seat* CurrentSeatsLocator::GetSeat(int seatRow, int seatColumn) const {
    const SeatSpan cell = GetCell(seatRow, seatColumn);
    return cell.empty() ? nullptr : cell.front().Get();
}

SeatSpan CurrentSeatsLocator::GetCell(int seatRow, int seatColumn) const {
    if (seatRow < 0 || seatRow >= _maxRow || seatColumn < 0 || seatColumn >= _maxColumn) return {};
    const Engine::Ref<Seat>& cell = _seats[{seatColumn, seatRow}];
    // The span points into the grid itself, so it lasts only until the next SetSeats.
    return cell ? SeatSpan(&cell, 1) : SeatSpan();
}

}  // namespace SeatBaking
