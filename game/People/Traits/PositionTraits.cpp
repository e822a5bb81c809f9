/*
 * Scores a seat by its place in the grid. Columns count from 0 at the left and rows from 0 at the
 * back, so rules about the front measure down from the row count. The last two rules look at
 * whether an adjoining cell is occupied instead.
 */
#include "game/People/Traits/PositionTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::PositionTraits {
namespace {

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

void IWantToBeAtColumn::UpdateTrait(Seat& seat) {
    ScoreIf(Me(seat).GetAdditionalNumber(*this) == seat.Column() + 1);
}

void IWantToBeAtRow::UpdateTrait(Seat& seat) {
    // With 5 rows, the front row 4 gives 1 and the back row 0 gives 5.
    ScoreIf(Me(seat).GetAdditionalNumber(*this) == RowCount() - seat.Row());
}

void IWantToBeAtTheLeftColumn::UpdateTrait(Seat& seat) {
    ScoreIf(seat.Column() == 0);
}

void IWantToBeAtTheRightColumn::UpdateTrait(Seat& seat) {
    ScoreIf(seat.Column() + 1 == ColumnCount());
}

void IWantToBeAtTheFirstRows::Describe(Engine::Fields& fields) {
    GridTrait::Describe(fields);
    fields.Optional("radius", _radius);
}

void IWantToBeAtTheFirstRows::UpdateTrait(Seat& seat) {
    // With 5 rows, a radius of 2 accepts rows 3 and 4.
    ScoreIf(seat.Row() >= RowCount() - _radius);
}

void IWantToBeAtTheLastRow::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("radius", _radius);
}

void IWantToBeAtTheLastRow::UpdateTrait(Seat& seat) {
    _canComplain = seat.IsStandingPlace();
    // The radius counts beyond row 0, so 1 accepts rows 0 and 1, whereas 1 in the front-row rule
    // means a single row.
    ScoreIf(seat.IsStandingPlace() && seat.Row() <= _radius);
}

void IWantToBeAtTheCenter::Describe(Engine::Fields& fields) {
    GridTrait::Describe(fields);
    fields.Optional("rowRadius", _rowRadius);
    fields.Optional("columnRadius", _columnRadius);
}

void IWantToBeAtTheCenter::UpdateTrait(Seat& seat) {
    // The middle is one or two rows deep, but three or two columns wide.
    const int firstRow = (RowCount() - 1) / 2;
    const int lastRow = RowCount() / 2;
    const int firstColumn = ColumnCount() / 2 - 1;
    const int lastColumn = (ColumnCount() + 1) / 2;
    // Before the radii, 5 rows give 2 to 2 and 6 give 2 to 3; 5 columns give 1 to 3 and 6 give 2
    // to 3. The limits may pass the edges, so radii of 2 accept a whole 5 by 5 grid.
    ScoreIf(IsWithin(seat.Row(), firstRow - _rowRadius, lastRow + _rowRadius) &&
            IsWithin(seat.Column(), firstColumn - _columnRadius, lastColumn + _columnRadius));
}

void IWantToHaveSomeoneInFront::UpdateTrait(Seat& seat) {
    ScoreIf(AnyOccupant(InFrontOf(seat)));
}

void IDontWantToHaveAnyoneBehind::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyOccupant(Behind(seat)));
}

}  // namespace People::Traits::PositionTraits
