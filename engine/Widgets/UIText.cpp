/*
 * Leaves text, drawing and measuring to a TextBlock, and invalidates the layout only when the text
 * differs.
 */
#include "engine/Widgets/UIText.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void UIText::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _block.Describe(fields);
}

void UIText::SetText(std::string_view text) {
    if (text == _block.Text()) return;
    _block.SetText(text);
    Rectangle().InvalidateLayout();
}

void UIText::Draw(DrawList& list, Color color) const {
    _block.Draw(list, Rectangle().LocalRect(), Owner().LocalToWorld(), color);
}

// Width is measured against the rectangle's largest width, but height against its present one, so
// the height is right only once the width is set.
float UIText::PreferredSize(Axis axis) const {
    // The spare unit keeps rounding from wrapping a line that fits exactly.
    if (axis == Axis::X) return std::ceil(_block.PreferredSize(Rectangle().MaxSize().x).x) + 1;
    return std::ceil(_block.PreferredHeight(Rectangle().Size().x)) + 1;
}

}  // namespace Engine
