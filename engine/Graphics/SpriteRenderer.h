#pragma once

#include <array>
#include <optional>

#include "engine/Core/Color.h"
#include "engine/Graphics/Drawable.h"
#include "engine/Graphics/Sprite.h"

namespace Engine {

/// How a sprite fills a size that is not its own.
enum class DrawMode { Simple, Sliced, Tiled };

constexpr auto NamesOf(DrawMode) {
    return std::array{"simple", "sliced", "tiled"};
}

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// In the object's own units: the sprite's size, unless another was given.
    Vector2 Size() const;

private:
    Ref<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    DrawMode _drawMode = DrawMode::Simple;
    std::optional<Vector2> _size;
};

}  // namespace Engine
