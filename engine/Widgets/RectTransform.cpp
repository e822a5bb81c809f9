/*
 * Works out a rectangle's size and position from its anchors, margin and size. Sizes are computed
 * on request, each from the parent's rectangle and so on up the chain. The position is kept both
 * as a distance from the anchors and as the local position this led to, so that a move made
 * directly on the object can be recognised. Changes made by code ask the root canvas for a layout,
 * and `SetContentSize` and `Occupy` take in lengths decided from outside.
 */
#include "engine/Widgets/RectTransform.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"

namespace Engine {

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchor", _anchors);
    // Must follow `anchor`, since a named anchor sets the pivot too.
    fields.Optional("pivot", _anchors.pivot);
    fields.Optional("margin", _margin);
    fields.Optional("size", _size);
    fields.Optional("minSize", _minSize);
    fields.Optional("maxSize", _maxSize);
    fields.Optional("grow", _grow);
    fields.Optional("ignoreLayout", _ignoreLayout);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rectangle = object.GetComponent<RectTransform>();
    return rectangle ? *rectangle : object.AddComponent<RectTransform>();
}

// Adds whatever the object has moved since it was last placed: a distance of 20 placed at 100
// becomes 50 once the object is at 130. Before the first placement this yields the plain local
// position, and under a new parent the distance is measured afresh.
Vector2 RectTransform::AnchoredPosition() const {
    if (_placedUnder && *_placedUnder != Owner().Parent()) return Owner().LocalPosition() - AnchorPoint();
    return _anchored + (Owner().LocalPosition() - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchored = position;
    _placedAt = AnchorPoint() + position;
    _placedUnder = Owner().Parent();
    Owner().SetLocalPosition(_placedAt);
}

// Not a no-op: the distance stays, but the anchor point may have moved since.
void RectTransform::Place() {
    SetAnchoredPosition(AnchoredPosition());
}

Vector2 RectTransform::SizeDelta() const {
    return {FitsContent(Axis::X) ? _contentSize.x : _size.x, FitsContent(Axis::Y) ? _contentSize.y : _size.y};
}

void RectTransform::SetSizeDelta(Vector2 size) {
    // The flag matters here: setting a zero size for the first time must still end fitting to the
    // content.
    if (_sizedByCode && _size == size) return;
    _sizedByCode = true;
    _size = size;
    InvalidateLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (_anchors.min == min && _anchors.max == max) return;
    // Custom anchors end fitting to the content, so the fitted size is saved before they are set.
    _size = SizeDelta();
    _anchors = {min, max, _anchors.pivot, true};
    Place();
    InvalidateLayout();
}

Vector2 RectTransform::Size() const {
    Vector2 size = SizeDelta();
    // Between coinciding named anchors only the negative margin would be added, so there the
    // margin shifts the rectangle without shrinking it.
    if (_anchors.min != _anchors.max || _anchors.isCustom) size += AnchorRect().Size();
    return {std::max(0.0F, _occupied[0].value_or(size.x)), std::max(0.0F, _occupied[1].value_or(size.y))};
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 min = -size * Pivot();
    return {min, min + size};
}

Rect RectTransform::WorldRect() const {
    const Transform& toWorld = Owner().LocalToWorld();
    const Rect local = LocalRect();
    const Vector2 across = toWorld.right * (local.Size().x / 2);
    const Vector2 up = toWorld.up * (local.Size().y / 2);
    // Half the box's extent on each world axis. A 4 by 2 box turned a quarter reaches 1 sideways
    // and 2 upwards.
    const Vector2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vector2 center = toWorld.Point(local.Center());
    return {center - reach, center + reach};
}

Vector2 RectTransform::WorldToLocal(Vector2 worldPoint) const {
    return Owner().LocalToWorld().Inverse().Point(worldPoint);
}

void RectTransform::RebuildLayout() const {
    auto* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) return;
    canvas->Root().InvalidateLayout();
    canvas->Root().LayOut();
}

void RectTransform::InvalidateLayout() const {
    // A rectangle that no canvas knows yet is laid out when one finds it.
    if (_rootCanvas) _rootCanvas->InvalidateLayout();
}

bool RectTransform::FitsContent(Axis axis) const {
    return !_sizedByCode && Along(_size, axis) == 0 && !_anchors.Spans(axis);
}

void RectTransform::SetContentSize(Axis axis, float size) {
    // The minimum is applied last and wins over a smaller maximum.
    SetAlong(_contentSize, axis, std::max(Along(_minSize, axis), std::min(size, Along(_maxSize, axis))));
}

void RectTransform::Occupy(Axis axis, float start, float length) {
    _occupied[static_cast<std::size_t>(axis)] = length;
    Vector2 position = AnchoredPosition();
    // Start 10, length 40 and pivot 0.5 put the pivot at 30; with the anchor point at 50 the
    // distance is -20.
    SetAlong(position, axis, start + length * Along(Pivot(), axis) - Along(AnchorPoint(), axis));
    SetAnchoredPosition(position);
}

Rect RectTransform::AnchorRect() const {
    const SceneObject* above = Owner().Parent();
    // The cached parent is looked up again when the object hangs under another one.
    if (!_parent || &_parent->Owner() != above) _parent = above ? above->GetComponent<RectTransform>() : nullptr;
    const Rect parent = _parent ? _parent->LocalRect() : Rect{};
    return _margin.Inside({parent.min + parent.Size() * _anchors.min, parent.min + parent.Size() * _anchors.max});
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect anchors = AnchorRect();
    return anchors.min + anchors.Size() * Pivot();
}

}  // namespace Engine
