/*
 * Scrolls by moving the content within its viewport. No scroll offset is stored: it is derived
 * from where the content stands, so moves from elsewhere are taken into account. Dragging, the
 * wheel, the bar and `Reveal` all end in `ScrollTo`, which applies the limits.
 */
#include "engine/Widgets/ScrollRect.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Slider.h"

namespace Engine {

void ScrollRect::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Optional("verticalBar", _verticalBar);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("vertical", _vertical);
    fields.Optional("notchDistance", _notchDistance);
}

RectTransform& ScrollRect::Viewport() const {
    return RectTransform::Of(*_content->Owner().Parent());
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Vector2 overflow = Overflow();
    const Vector2 scrolled = Scrolled();
    return {overflow.x > 0 ? scrolled.x / overflow.x : 0, overflow.y > 0 ? scrolled.y / overflow.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(position * Overflow());
}

void ScrollRect::Reveal(const RectTransform& item) {
    // Acts as if the item's centre had been dragged to the middle of the viewport.
    OnDrag(item.WorldRect().Center(), Viewport().WorldRect().Center());
}

void ScrollRect::OnDrag(Vector2 from, Vector2 to) {
    // The content follows the pointer, so dragging from 50 to 70 lowers the offset by 20.
    ScrollTo(Scrolled() + Viewport().WorldToLocal(from) - Viewport().WorldToLocal(to));
}

void ScrollRect::OnScroll(Vector2 notches) {
    ScrollTo(Scrolled() + notches * _notchDistance);
}

void ScrollRect::OnCreate() {
    if (!_verticalBar) return;
    _verticalBar->ValueChanged.Register(this, [this](float y) { SetNormalizedPosition({NormalizedPosition().x, y}); });
}

void ScrollRect::OnLateUpdate() {
    if (!_verticalBar) return;
    _verticalBar->Owner().SetActive(Overflow().y > 0);
    // Without notification, or the bar would scroll the content in turn.
    _verticalBar->SetValueWithoutNotify(NormalizedPosition().y);
}

Vector2 ScrollRect::Overflow() const {
    return _content->Size() - Viewport().Size();
}

Vector2 ScrollRect::Scrolled() const {
    // Compares lower left corners in the viewport's space: with the viewport's left at -100 and
    // the content's at -130, 30 is scrolled.
    return Viewport().LocalRect().min - (_content->Owner().LocalPosition() + _content->LocalRect().min);
}

void ScrollRect::ScrollTo(Vector2 scrolled) {
    // Overflow is negative when the content is smaller. At -40 the x clamp ends at 0, where the
    // left edges meet, and the y clamp at -40, where the top edges meet; hence their different
    // order.
    const Vector2 overflow = Overflow();
    const Vector2 before = Scrolled();
    // Content that fits stays at the top left.
    const Vector2 after{_horizontal ? std::max(0.0F, std::min(scrolled.x, overflow.x)) : before.x,
                        _vertical ? std::min(std::max(0.0F, scrolled.y), overflow.y) : before.y};
    _content->SetAnchoredPosition(_content->AnchoredPosition() + before - after);
}

}  // namespace Engine
