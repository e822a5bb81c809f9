#pragma once

#include "engine/Core/Object.h"
#include "engine/Graphics/Coverage.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

/// A picture on the graphics processor. Where nothing is drawn it has only a size.
class Texture : public Object {
public:
    /// Its pixels are undefined until they are written.
    Texture(int width, int height);
    explicit Texture(const Bitmap& picture);
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }

    /// Replaces the pixels and the size.
    void SetPixels(const Bitmap& picture);
    /// Overwrites a part; `x` and `y` are multiples of `Coverage::CellSize`.
    void Write(const Bitmap& picture, int x, int y);
    const Coverage& GetCoverage() const { return _coverage; }

    /// Makes it the texture that shaders sample.
    void Bind() const;

protected:
    unsigned Handle() const { return _handle; }

private:
    void Allocate(int width, int height);

    int _width = 0;
    int _height = 0;
    FilterMode _filterMode = FilterMode::Bilinear;
    Coverage _coverage{0, 0};
    unsigned _handle = 0;
};

}  // namespace Engine
