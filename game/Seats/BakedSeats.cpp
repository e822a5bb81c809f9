/*
 * Turns freely placed seats into a grid and publishes it through the seats locator. `BakeGrid`
 * measures both directions with an `Axis` and works out a column and a row for each place;
 * `BakeSeats` maps the resulting indices back to seats. `OnCreate` bakes only if the table is
 * still empty, so a written table wins over the seats' positions.
 */
#include "game/Seats/BakedSeats.h"

#include <limits>

#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "game/Seats/Seat.h"

namespace SeatBaking {
namespace {

using Engine::Vector2;
using Coordinate = float Vector2::*;

/// Seats this close across an axis are in line along it.
constexpr float LineTolerance = 0.1F;

/// One direction of the layout, measured.
class Axis {
public:
    // Finds the extent and the pitch, which is the smallest gap between two places in line.
    // Discarded standing places still widen the extent. With no two places in line the pitch stays
    // at the largest float, and the axis has one cell.
    Axis(std::span<const SeatPlace> places, Coordinate along, Coordinate across, const BakeOptions& options)
        : _extra(options.extraSpace.*along) {
        for (const SeatPlace& place : places) {
            _min = std::min(_min, place.position.*along);
            _max = std::max(_max, place.position.*along);
            for (const SeatPlace& other : places) {
                if (options.discardStandingPlace && (place.isStanding || other.isStanding)) continue;
                const Vector2 gap = other.position - place.position;
                if (gap.*along > 0 && std::abs(gap.*across) < LineTolerance) _pitch = std::min(_pitch, gap.*along);
            }
        }
    }

    // Places at 0, 1 and 3 have pitch 1 and give 4 cells; with an extra space of 1 they give 5,
    // and land in cells 0, 1 and 4.
    int CellCount() const { return Engine::RoundToInt((_max + _extra - _min) / _pitch) + 1; }
    int CellFromLowEnd(float value) const { return Engine::RoundToInt((Stretched(value) - _min) / _pitch); }
    int CellFromHighEnd(float value) const { return Engine::RoundToInt((_max + _extra - Stretched(value)) / _pitch); }

private:
    float Stretched(float value) const {
        // Shifts a value by its share of the extra space, from none at the low end to all of it at
        // the high end. A single cell returns early, as its extent may be 0 and would be the
        // divisor.
        return CellCount() < 2 ? value : value + _extra * (value - _min) / (_max - _min);
    }

    float _extra;
    float _min = std::numeric_limits<float>::max();
    float _max = std::numeric_limits<float>::lowest();
    float _pitch = std::numeric_limits<float>::max();
};

}  // namespace

Extensions::TArray<int> BakeGrid(std::span<const SeatPlace> places, const BakeOptions& options) {
    if (places.empty()) return {};
    const Axis x(places, &Vector2::x, &Vector2::y, options);
    const Axis y(places, &Vector2::y, &Vector2::x, options);

    Extensions::TArray<int> grid(x.CellCount(), y.CellCount());
    std::fill(grid.Array().begin(), grid.Array().end(), NoSeat);
    for (int index = 0; const SeatPlace& place : places) {
        const int column = x.CellFromLowEnd(place.position.x);
        // Rows count down from the highest y. With rows at y 1 and 0, a standing place at y 0
        // would be in row 1 and moves to row 0.
        const int row =
            y.CellFromHighEnd(place.position.y) - (place.isStanding && options.discardStandingPlace ? 1 : 0);
        // A standing place on the top row has no row behind it, and stays off the grid.
        if (row >= 0) grid.Set(column, row, index);
        // Also counts a place left off the grid, so that the index still matches `places`.
        ++index;
    }
    return grid;
}

void BakedSeats::Describe(Engine::Fields& fields) {
    fields.Optional("seats", _seats);
    fields.Required("currentSeatsLocator", _currentSeatsLocator);
    fields.Optional("extraXSpace", _extraXSpace);
    fields.Optional("extraYSpace", _extraYSpace);
    fields.Optional("discardStandingPlace", _discardStandingPlace);
}

void BakedSeats::OnCreate() {
    if (_seats.Length() == 0) BakeSeats();
    _currentSeatsLocator->SetSeats(_seats.GetArray());
}

void BakedSeats::BakeSeats() {
    std::vector<Seat*> seats = Engine::Global<Engine::World>().FindAll<Seat>();
    // `seats` must keep its order from here on, since the grid's indices into `places` are used to
    // look up seats.
    std::erase_if(seats, [](const Seat* seat) { return !seat->Owner().IsActiveInHierarchy(); });
    std::vector<SeatPlace> places;
    for (const Seat* seat : seats) places.push_back({seat->Owner().Position(), seat->IsStandingPlace()});

    const Extensions::TArray<int> indices = BakeGrid(places, {{_extraXSpace, _extraYSpace}, _discardStandingPlace});
    SeatList cells;
    for (const int index : indices.Array()) {
        cells.emplace_back(index == NoSeat ? nullptr : seats[static_cast<std::size_t>(index)]);
    }
    _seats = {SeatGrid(std::move(cells), indices.Size())};
}

void BakedSeats::Table::Read(const Engine::Node& node, Engine::Reader& reader) {
    const std::span<const Engine::Node> rows = node.Items();
    // The first row sets the width; no rows at all give an empty table, which `OnCreate` then
    // bakes.
    const std::size_t columns = rows.empty() ? 0 : rows.front().Items().size();
    SeatList cells;
    for (const Engine::Node& row : rows) {
        if (row.Items().size() != columns) row.Fail("every row of the grid must be as long as the first");
        for (const Engine::Node& name : row.Items()) reader.Read(name, cells.emplace_back());
    }
    *this = {SeatGrid(std::move(cells), {static_cast<int>(columns), static_cast<int>(rows.size())})};
}

}  // namespace SeatBaking
