#pragma once

#include "engine/Graphics/Drawable.h"
#include "engine/Text/TextBlock.h"

namespace Engine {

/// A text in the world, such as a sign. Its font size counts in pixels of the art, 100 to a world unit.
class TextLabel final : public Drawable, public TextHolder {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    TextBlock& Block() override { return _block; }
    std::string Text() const { return std::string(_block.Text()); }
    void SetText(std::string_view text) override { _block.SetText(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    TextBlock _block;
    Color _color;
    Vector2 _size{4, 1};  ///< The box around the object that the text is laid out in, in world units.
};

}  // namespace Engine
