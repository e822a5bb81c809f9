/*
 * Measures and places a list of child rectangles, one axis per call. On the axis the direction
 * runs along, lengths add up and spare room is shared out; on the other, and on both for a stack,
 * each child is aligned or stretched on its own. `Arrange` hands its results to the children
 * through `Occupy`.
 */
#include "engine/Widgets/LayoutGroup.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("direction", _direction);
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
}

float LayoutGroup::PreferredSize(Axis axis, Children children) const {
    float size = 0;
    for (const RectTransform* child : children) {
        const float length = Along(child->SizeDelta(), axis);
        // Lengths 30 and 50 with a spacing of 10 make 90 along the line, but 50 across it.
        size = RunsAlong(axis) ? size + length + (child == children.front() ? 0 : _spacing) : std::max(size, length);
    }
    return size + Along(_padding.Total(), axis);
}

void LayoutGroup::Arrange(Axis axis, Children children) const {
    if (RunsAlong(axis)) {
        ArrangeInLine(axis, children);
    } else {
        ArrangeAcross(axis, children);
    }
}

bool LayoutGroup::RunsAlong(Axis axis) const {
    return _direction == (axis == Axis::X ? Direction::Row : Direction::Column);
}

void LayoutGroup::ArrangeInLine(Axis axis, Children children) const {
    const Rect room = _padding.Inside(Rectangle().LocalRect());
    const float spare = Along(Rectangle().Size(), axis) - PreferredSize(axis, children);
    float totalGrow = 0;
    for (const RectTransform* child : children) totalGrow += child->Grow();

    // Growing children use up the spare room, so alignment counts only when none grows.
    float start = Along(room.min, axis) + (totalGrow > 0 ? 0 : spare * Along(_align.pivot, axis));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Columns read from the top, while y grows upwards.
        RectTransform& child = *children[axis == Axis::X ? i : children.size() - 1 - i];
        // Spare 60 with grow 1 and 2 gives 20 and 40. Negative spare shrinks the growing children
        // instead, down to zero at the least.
        const float share = totalGrow > 0 ? spare * child.Grow() / totalGrow : 0;
        const float length = std::max(0.0F, Along(child.SizeDelta(), axis) + share);
        child.Occupy(axis, start, length);
        start += length + _spacing;
    }
}

void LayoutGroup::ArrangeAcross(Axis axis, Children children) const {
    const Rect room = _padding.Inside(Rectangle().LocalRect());
    const float breadth = Along(room.Size(), axis);
    for (RectTransform* child : children) {
        // A stretched child has the full breadth, which leaves the pivot nothing to shift.
        const float length = _align.Spans(axis) ? breadth : Along(child->SizeDelta(), axis);
        child->Occupy(axis, Along(room.min, axis) + (breadth - length) * Along(_align.pivot, axis), length);
    }
}

}  // namespace Engine
