#pragma once

#include <vector>

#include "game/Blocks/Tiles.h"
#include "game/Utils/TArray.h"

namespace Blocks {

/// Cells laid out on a regular spacing, whose columns and rows are worked out from their local positions.
template <class T>
class TileParent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The size of the cell array, which is larger than the grid when it is doubled.
    int TiledWidth() const { return _tiledWidth; }
    int TiledHeight() const { return _tiledHeight; }

    const Extensions::TArray<Engine::Ref<T>>& GetTiles() const { return _tiles; }
    /// None outside the grid and in its holes.
    T* GetTileAtPosition(int x, int y) const;
    Engine::Vector2Int PositionToGrid(Engine::Vector2 localPosition) const;

protected:
    void OnCreate() override { CalculateTilePositions(); }
    /// Called once for each cell, when it has its position.
    virtual void SetParent(T& /*tile*/) {}

    std::vector<Engine::Ref<T>> _tilesList;

private:
    void CalculateTilePositions();
    void MeasureExtremes();

    Engine::Vector2 _tileSize{1, 1};
    bool _doubleGrid = false;
    int _width = 0;
    int _height = 0;
    int _tiledWidth = 0;
    int _tiledHeight = 0;
    Extensions::TArray<Engine::Ref<T>> _tiles;
    float _xMax = 0;
    float _xMin = 0;
    float _yMax = 0;
    float _yMin = 0;
};

extern template class TileParent<FloorTile>;
extern template class TileParent<ObjectTile>;

}  // namespace Blocks
