#pragma once

#include "engine/Widgets/PointerListener.h"
#include "engine/Widgets/Widget.h"

namespace Engine {

class Slider;

/// A window onto content larger than itself, moved by dragging, by the wheel or by a bar. It stops at the ends.
class ScrollRect : public Widget, public DragListener {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *_content; }
    /// The content's parent.
    RectTransform& Viewport() const;
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Scrolls a child of the content as near to the middle as it can come.
    void Reveal(const RectTransform& item);

    void OnDrag(Vector2 from, Vector2 to) override;
    void OnScroll(Vector2 notches) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Vector2 Overflow() const;
    Vector2 Scrolled() const;
    void ScrollTo(Vector2 scrolled);

    Ref<RectTransform> _content;
    Ref<Slider> _verticalBar;
    bool _horizontal = false;
    bool _vertical = true;
    float _notchDistance = 60;
};

}  // namespace Engine
