/*
 * Works out a grid from where its cells lie. OnCreate runs CalculateTilePositions, which measures
 * the outermost cells, derives the size, then gives each listed cell its position and a place in
 * the array. Before that the size is 0 and GetTileAtPosition returns null.
 */
#include "game/Blocks/TileParent.h"

#include "engine/Scene/Fields.h"

namespace Blocks {

using Engine::RoundToInt;
using Engine::Vector2;
using Engine::Vector2Int;

namespace {

int DoubledShift(int count) {
    return (count - 1) / 2;
}

/// Always odd, so that the array has a middle, and large enough for the shifted cells.
int DoubledCount(int count) {
    if (count < 2) return 1;
    if (count % 2 == 1) return 2 * count - 1;
    // Four gives max(5, 5) = 5, and the cells shifted by 1 fill 1 to 4. Six gives max(7, 8) = 8,
    // which the last bit raises to 9, for cells 2 to 7.
    return std::max(count + 1, count + DoubledShift(count)) | 1;
}

int CellAlong(float position, float min, float max, int count) {
    // With a single row or column min equals max, and the test avoids dividing by zero.
    const float fraction = max > min ? Engine::Clamp01((position - min) / (max - min)) : 0;
    return RoundToInt(fraction * static_cast<float>(count - 1));
}

}  // namespace

template <class T>
void TileParent<T>::Describe(Engine::Fields& fields) {
    fields.Required("tilesList", _tilesList);
    fields.Required("tileSize", _tileSize);
    fields.Optional("doubleGrid", _doubleGrid);
}

template <class T>
T* TileParent<T>::GetTileAtPosition(int x, int y) const {
    return x < 0 || y < 0 || x >= _width || y >= _height ? nullptr : _tiles.Get(x, y).Get();
}

template <class T>
Vector2Int TileParent<T>::PositionToGrid(Vector2 localPosition) const {
    return {CellAlong(localPosition.x, _xMin, _xMax, _width), CellAlong(localPosition.y, _yMin, _yMax, _height)};
}

template <class T>
void TileParent<T>::CalculateTilePositions() {
    MeasureExtremes();
    // The extremes are cell positions, not edges, hence the added 1: from 0 to 3 at a tile size of
    // 1 there are 4 columns.
    _width = RoundToInt((_xMax - _xMin) / _tileSize.x) + 1;
    _height = RoundToInt((_yMax - _yMin) / _tileSize.y) + 1;

    _tiledWidth = _doubleGrid ? DoubledCount(_width) : _width;
    _tiledHeight = _doubleGrid ? DoubledCount(_height) : _height;
    const Vector2Int shift = _doubleGrid ? Vector2Int{DoubledShift(_width), DoubledShift(_height)} : Vector2Int{};
    _tiles = Extensions::TArray<Engine::Ref<T>>(_tiledWidth, _tiledHeight);
    for (const Engine::Ref<T>& tile : _tilesList) {
        tile->Position = PositionToGrid(tile->Owner().LocalPosition()) + shift;
        _tiles[tile->Position] = tile;
        SetParent(*tile);
    }
}

template <class T>
void TileParent<T>::MeasureExtremes() {
    if (_tilesList.size() <= 1) {
        _xMax = _tileSize.x / 2;
        _yMax = _tileSize.y / 2;
        return;
    }
    const Vector2 first = _tilesList.front()->Owner().LocalPosition();
    // Starting from 0 would stretch a grid that lies off the origin: at a tile size of 1, cells at
    // 2 to 4 would count as 5 columns instead of 3.
    _xMin = _xMax = first.x;
    _yMin = _yMax = first.y;
    for (const Engine::Ref<T>& tile : _tilesList) {
        const Vector2 position = tile->Owner().LocalPosition();
        _xMin = std::min(_xMin, position.x);
        _xMax = std::max(_xMax, position.x);
        _yMin = std::min(_yMin, position.y);
        _yMax = std::max(_yMax, position.y);
    }
}

// The template bodies are in this file, so a cell type used elsewhere needs its instantiation
// here.
template class TileParent<FloorTile>;
template class TileParent<ObjectTile>;

}  // namespace Blocks
