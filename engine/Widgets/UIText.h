#pragma once

#include "engine/Text/TextBlock.h"
#include "engine/Widgets/Graphic.h"

namespace Engine {

/// A rich text laid out in the rectangle.
class UIText : public Graphic, public TextHolder {
public:
    void Describe(Fields& fields) override;

    TextBlock& Block() override { return _block; }
    std::string Text() const { return std::string(_block.Text()); }
    void SetText(std::string_view text) override;
    /// The width that a text would take in this font, unwrapped.
    float PreferredWidth(std::string_view text) const { return _block.PreferredWidth(text); }

    void Draw(DrawList& list, Color color) const override;
    float PreferredSize(Axis axis) const override;

private:
    TextBlock _block;
};

}  // namespace Engine
