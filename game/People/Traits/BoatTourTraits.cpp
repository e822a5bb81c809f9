/*
 * Scores seasickness by comparing the seat's column with a band at one end of the grid.
 */
#include "game/People/Traits/BoatTourTraits.h"

#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"

namespace People::Traits::BoatTour {

void IGetDizzy::Describe(Engine::Fields& fields) {
    GridTrait::Describe(fields);
    fields.Optional("isFront", _isFront);
    fields.Optional("radius", _radius);
}

void IGetDizzy::UpdateTrait(Seat& seat) {
    // With 10 columns and a radius of 2, the front band starts at column 8 and the other ends at
    // column 2.
    const bool isDizzy = _isFront ? seat.Column() >= ColumnCount() - _radius : seat.Column() <= _radius;
    ScoreIf(!isDizzy);
}

}  // namespace People::Traits::BoatTour
