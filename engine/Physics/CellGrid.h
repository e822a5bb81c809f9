#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Divides its object's space into cells. Cell (0, 0) has its lower left corner at the object's origin.
class CellGrid final : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 CellCenter(Vector2Int cell) const;
    Vector2Int WorldToCell(Vector2 point) const;

private:
    Vector2 _cellSize{1, 1};
};

}  // namespace Engine
