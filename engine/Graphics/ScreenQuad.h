#pragma once

#include "engine/Core/Math.h"
#include "engine/Graphics/Bitmap.h"

namespace Engine {

class Texture;

/// Everything that a draw call fixes. Quads that agree on it can be drawn together.
struct DrawState {
    const Texture* texture = nullptr;
    PixelRect scissor;

    bool operator==(const DrawState&) const = default;
};

/// A textured parallelogram in pixels: `origin` shows `uvFrom`, and the opposite corner `uvTo`.
struct ScreenQuad {
    Vector2 origin;
    Vector2 right;
    Vector2 up;
    Vector2 uvFrom;
    Vector2 uvTo;
    Pixel tint;
    DrawState state;

    /// The corners of the smallest upright box around the quad.
    Vector2 Min() const;
    Vector2 Max() const;

    /// Whether its sides follow the screen's, mirrored or not.
    bool IsUpright() const;

    /// The part of an upright quad that lies inside a box.
    ScreenQuad Within(Vector2 min, Vector2 max) const;
};

}  // namespace Engine
