#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Core/Math.h"

namespace Extensions {

/// A grid that can be copied and converted cell by cell.
template <class Grid, class Cell>
concept ITArray = requires(const Grid grid) {
    grid.template Cast<Cell>();
    grid.GetArray();
};

/// A grid stored flat, row after row. Copies share their cells until one of them is resized.
template <class T>
class TArray {
public:
    using Cells = std::vector<T>;
    /// Indexed `[x][y]`.
    using Columns = std::vector<std::vector<T>>;

    TArray() : TArray(0, 0) {}
    TArray(int x, int y) : TArray(Engine::Vector2Int{x, y}) {}
    explicit TArray(Engine::Vector2Int size) : TArray(Cells(static_cast<std::size_t>(size.x * size.y)), size) {}
    TArray(Cells array, Engine::Vector2Int size) : _size(size), _data(std::make_shared<Cells>(std::move(array))) {}
    /// A grid of one row.
    explicit TArray(const Cells& array) : TArray(array, {static_cast<int>(array.size()), 1}) {}
    explicit TArray(const Columns& matrix)
        : TArray(static_cast<int>(matrix.size()), matrix.empty() ? 0 : static_cast<int>(matrix.front().size())) {
        for (int i = 0; i < Length(); ++i) Array()[i] = matrix[i % _size.x].at(i / _size.x);
    }

    Engine::Vector2Int Size() const { return _size; }
    int Length() const { return static_cast<int>(_data->size()); }
    Cells& Array() const { return *_data; }

    Columns Matrix() const {
        Columns matrix(_size.x, Cells(_size.y));
        for (int i = 0; i < Length(); ++i) matrix.at(i % _size.x).at(i / _size.x) = Array()[i];
        return matrix;
    }

    typename Cells::reference operator[](Engine::Vector2Int pos) const { return _data->at(pos.x + pos.y * _size.x); }
    T Get(int x, int y) const { return (*this)[{x, y}]; }

    /// With `resize`, first grows the grid to hold the cell.
    TArray& Set(int x, int y, T value, bool resize = false) {
        if (resize) Resize(std::max(_size.x, x + 1), std::max(_size.y, y + 1));
        (*this)[{x, y}] = std::move(value);
        return *this;
    }

    /// Cells keep their flat positions, so a change of width moves them between rows. `force` takes new storage
    /// even for the same size.
    TArray& Resize(int x, int y, bool force = false) {
        if (!force && _size == Engine::Vector2Int{x, y}) return *this;
        const TArray resized(x, y);
        std::copy_n(Array().begin(), std::min(Length(), resized.Length()), resized.Array().begin());
        return *this = resized;
    }

    TArray& AddSize(int x, int y) { return Resize(_size.x + x, _size.y + y); }

    /// Adds `x` as the last column and `y` as the last row; either may be left out.
    TArray& AddRow(const Cells* x, const Cells* y) {
        AddSize(x ? 1 : 0, y ? 1 : 0);
        for (int j = 0; x && j < std::ssize(*x); ++j) Set(_size.x - 1, j, (*x)[j]);
        for (int j = 0; y && j < std::ssize(*y); ++j) Set(j, _size.y - 1, (*y)[j]);
        return *this;
    }

    template <class T1>
    TArray<T1> Cast() const {
        typename TArray<T1>::Cells cells;
        for (const T& cell : Array()) cells.push_back(static_cast<T1>(cell));
        return {std::move(cells), _size};
    }

    /// A grid with cells of its own.
    TArray GetArray() const { return {Array(), _size}; }

    bool Equals(const TArray& other) const { return _size == other._size && Array() == other.Array(); }
    bool operator==(const TArray& other) const { return Equals(other); }

    /// In content: `{size: [columns, rows], data: [...]}`.
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Required("size", _size);
        fields.Required("data", *_data);
    }

private:
    Engine::Vector2Int _size;
    std::shared_ptr<Cells> _data;
};

static_assert(ITArray<TArray<int>, float>);

}  // namespace Extensions
