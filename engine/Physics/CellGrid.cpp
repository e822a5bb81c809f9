/*
 * Converts between cells and world points through the owner's transform, so the grid moves, turns
 * and scales with its object.
 */
#include "engine/Physics/CellGrid.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void CellGrid::Describe(Fields& fields) {
    fields.Optional("cellSize", _cellSize);
}

// Half a cell is added to reach the middle: with cells of 1 by 1, cell (2, 0) has its centre at
// (2.5, 0.5) in the object's space.
Vector2 CellGrid::CellCenter(Vector2Int cell) const {
    return Owner().LocalToWorld().Point(cell.ToVector2() * _cellSize + _cellSize / 2);
}

Vector2Int CellGrid::WorldToCell(Vector2 point) const {
    const Vector2 cells = Owner().LocalToWorld().Inverse().Point(point) / _cellSize;
    // Rounds down, as a bare cast would put both -0.5 and 0.5 into cell 0.
    return {static_cast<int>(std::floor(cells.x)), static_cast<int>(std::floor(cells.y))};
}

}  // namespace Engine
