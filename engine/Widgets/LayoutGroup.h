#pragma once

#include <span>

#include "engine/Widgets/Widget.h"

namespace Engine {

/// Puts its active children side by side, one below the other, or on top of each other.
class LayoutGroup : public Widget {
public:
    enum class Direction { Row, Column, Stack };
    using Children = std::span<RectTransform* const>;

    void Describe(Fields& fields) override;

    float PreferredSize(Axis axis, Children children) const;
    void Arrange(Axis axis, Children children) const;

private:
    bool RunsAlong(Axis axis) const;
    void ArrangeInLine(Axis axis, Children children) const;
    void ArrangeAcross(Axis axis, Children children) const;

    Direction _direction = Direction::Row;
    float _spacing = 0;
    Insets _padding;
    Anchors _align;
};

constexpr auto NamesOf(LayoutGroup::Direction) {
    return std::array{"row", "column", "stack"};
}

}  // namespace Engine
