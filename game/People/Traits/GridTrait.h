/*
 * Lets rules look at seats by row and column. It wraps a base trait, so one rule can combine the
 * grid with another trait's fields and helpers. Describe declares the locator as a required field,
 * and the counts and probes dereference it without a test.
 */
#pragma once

#include "engine/Scene/Fields.h"
#include "game/People/Traits/Trait.h"
#include "game/Seats/CurrentSeatsLocator.h"
#include "game/Seats/Seat.h"

namespace People::Traits {

/// Gives a trait the level's seat grid. Each probe answers one seat or none, for the ring scans to look at.
template <class Base = Trait>
class GridTrait : public Base {
public:
    void Describe(Engine::Fields& fields) override {
        Base::Describe(fields);
        fields.Required("currentSeatsLocator", _currentSeatsLocator);
    }

protected:
    int RowCount() const { return _currentSeatsLocator->MaxRow(); }
    int ColumnCount() const { return _currentSeatsLocator->MaxColumn(); }
    SeatSpan WholeGrid() const { return _currentSeatsLocator->Seats().Array(); }

    SeatSpan InFrontOf(const Seat& seat) const { return Probe(seat, 1, 0); }
    SeatSpan Behind(const Seat& seat) const { return Probe(seat, -1, 0); }
    SeatSpan LeftOf(const Seat& seat) const { return Probe(seat, 0, -1); }
    SeatSpan RightOf(const Seat& seat) const { return Probe(seat, 0, 1); }

private:
    // Rows grow toward the front: from row 2, one step in front is row 3 and one behind is row 1.
    // Edges are not checked here, so Behind on row 0 asks GetCell for row -1.
    SeatSpan Probe(const Seat& seat, int rows, int columns) const {
        return _currentSeatsLocator->GetCell(seat.Row() + rows, seat.Column() + columns);
    }

    Engine::Ref<SeatBaking::CurrentSeatsLocator> _currentSeatsLocator;
};

}  // namespace People::Traits
