#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/Placement.h"

namespace Engine {

class Canvas;

/// A rectangle in canvas units, pinned to its parent's; its pivot is the object's origin. The object may be moved
/// by any means: it then keeps its new distance from the anchors. Its `position` in content is that distance.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;
    int CreationOrder() const override { return EarlyCreation; }

    /// The object's rectangle; one is added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How much larger than its anchors the rectangle is; with a single anchor point, its size.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    Vector2 AnchorMin() const { return _anchors.min; }
    Vector2 AnchorMax() const { return _anchors.max; }
    void SetAnchorMax(Vector2 corner) { SetAnchors(_anchors.min, corner); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _anchors.pivot; }

    Vector2 Size() const;
    /// In the object's own space.
    Rect LocalRect() const;
    /// The upright box around it in the world.
    Rect WorldRect() const;
    Vector2 WorldToLocal(Vector2 worldPoint) const;
    bool Contains(Vector2 worldPoint) const { return LocalRect().Contains(WorldToLocal(worldPoint)); }

    /// Lays its canvas out now instead of before the next drawing, so that sizes and positions can be read.
    void RebuildLayout() const;
    /// Asks for a layout before the next drawing.
    void InvalidateLayout() const;

    /// Whether it was given no size on this axis, and so takes that of its picture, text or children.
    bool FitsContent(Axis axis) const;
    void SetContentSize(Axis axis, float size);
    /// How a layout group overrides its child: where the child begins in the parent's space, and its length.
    void Occupy(Axis axis, float start, float length);
    Vector2 MaxSize() const { return _maxSize; }
    float Grow() const { return _grow; }
    bool IgnoresLayout() const { return _ignoreLayout; }

    /// Rectangles stand in place before any other component is created.
    static constexpr int EarlyCreation = -10000;

protected:
    void OnEnable() override { Place(); }

private:
    friend class CanvasTree;

    /// Moves the object to where its anchors now put it.
    void Place();
    Rect AnchorRect() const;
    Vector2 AnchorPoint() const;

    Anchors _anchors;
    Insets _margin;
    Vector2 _size;
    Vector2 _minSize;
    Vector2 _maxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float _grow = 0;
    bool _ignoreLayout = false;

    bool _sizedByCode = false;
    Vector2 _contentSize;
    std::array<std::optional<float>, 2> _occupied;
    Vector2 _anchored;
    Vector2 _placedAt;
    std::optional<const SceneObject*> _placedUnder;
    mutable Ref<RectTransform> _parent;
    Ref<Canvas> _rootCanvas;
};

}  // namespace Engine
