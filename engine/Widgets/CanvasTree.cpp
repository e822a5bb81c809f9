/*
 * Flattens the active objects under a root canvas into an array, parents before children, where an
 * item's `end` lets a walk hop over its branch. `Sync` rebuilds the array once the scene no longer
 * matches it, and `LayOut` then sizes from the leaves up and places from the root down. Drawing,
 * hit testing and collecting controls share one walk, `VisitShown`, which hands alpha, clip and
 * the governing canvas down the branches. The items hold plain pointers, so a sync must come
 * before any of these.
 */
#include "engine/Widgets/CanvasTree.h"

#include "engine/Graphics/DrawList.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/Graphic.h"
#include "engine/Widgets/LayoutGroup.h"
#include "engine/Widgets/Mask.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {
namespace {

bool IsOn(const Component* component) {
    return component && component->IsEnabled();
}

// Rectangles that do not overlap give one whose min lies beyond its max.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

void CanvasTree::Sync(Canvas& root) {
    std::size_t index = 0;
    if (Matches(root.Owner(), index)) return;
    _items.clear();
    Add(root.Owner(), root);
    _needsLayout = true;
}

// Walks the scene in the order `Add` used, with `index` as a cursor shared by the whole recursion.
// Identities are compared without following the stored pointers, which may be out of date here.
bool CanvasTree::Matches(const SceneObject& object, std::size_t& index) const {
    if (index == _items.size()) return false;
    const Item& item = _items[index++];
    if (item.identity != object.GetIdentity() || item.componentCount != object.Components().size()) return false;
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !Matches(*child, index)) return false;
    }
    // Catches children that are gone from the end: if a parent at 0 had two leaves, its `end` is
    // 3, but with the second one inactive the walk arrives here at 2.
    return index == item.end;
}

void CanvasTree::Add(SceneObject& object, Canvas& root) {
    // A widget cannot do without a rectangle, while other objects may have none, so `rectangle`
    // can be null in an item.
    RectTransform* rectangle =
        object.GetComponent<Widget>() ? &RectTransform::Of(object) : object.GetComponent<RectTransform>();
    if (rectangle) rectangle->_rootCanvas = root;

    // Kept as an index because the recursion grows the vector, which may move its items. The `end`
    // pushed here is a placeholder until the descendants are in.
    const std::size_t index = _items.size();
    _items.push_back({&object, object.GetIdentity(), object.Components().size(), index, rectangle,
                      object.GetComponent<Canvas>(), object.GetComponent<CanvasGroup>(), object.GetComponent<Mask>(),
                      object.GetComponent<LayoutGroup>(), object.GetComponent<Graphic>(),
                      object.GetComponent<Selectable>()});
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Add(*child, root);
    }
    _items[index].end = _items.size();
}

void CanvasTree::LayOut() {
    // The flag is cleared before the work, so an `Invalidate` that arrives during the layout still
    // counts for the next call.
    if (!std::exchange(_needsLayout, false)) return;
    for (const Item& item : _items) {
        if (item.rectangle) item.rectangle->_occupied = {};
    }
    // Widths first, since a text's height depends on where it wraps.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        // Backwards through a parents-first array means children before parents, so a group adds
        // up sizes that are already settled. Placing runs forwards, because a child's place
        // depends on its parent's.
        for (std::size_t index = _items.size(); index-- > 0;) Measure(index, axis);
        for (std::size_t index = 0; index < _items.size(); ++index) Arrange(index, axis);
    }
}

void CanvasTree::Measure(std::size_t index, Axis axis) {
    const Item& item = _items[index];
    if (!item.rectangle || !item.rectangle->FitsContent(axis)) return;
    float size = 0;
    // A layout group takes precedence over a graphic on the same object. With neither, the content
    // size is 0.
    if (item.layout) {
        GatherChildren(index);
        size = item.layout->PreferredSize(axis, _children);
    } else if (item.graphic) {
        size = item.graphic->PreferredSize(axis);
    }
    item.rectangle->SetContentSize(axis, size);
}

void CanvasTree::Arrange(std::size_t index, Axis axis) {
    const Item& item = _items[index];
    if (item.rectangle) item.rectangle->Place();
    if (!IsOn(item.layout)) return;
    GatherChildren(index);
    item.layout->Arrange(axis, _children);
}

// Hops from sibling to sibling by `end`, so only direct children are gathered: with ends 5, 3, 3,
// 5, 5 the root's children are items 1 and 3. The result sits in the shared `_children` and lasts
// until the next call.
void CanvasTree::GatherChildren(std::size_t index) {
    _children.clear();
    for (std::size_t child = index + 1; child < _items[index].end; child = _items[child].end) {
        RectTransform* rectangle = _items[child].rectangle;
        if (rectangle && !rectangle->IgnoresLayout()) _children.push_back(rectangle);
    }
}

CanvasTree::Context CanvasTree::Inherit(Context context, const Item& item) {
    // A nested canvas starts without the clip from above but keeps the alpha. A disabled one
    // passes on 0, which hides its whole branch. This comes before the mask, so a mask on the same
    // object clips the new canvas.
    if (item.canvas) context = {item.canvas, item.canvas->IsEnabled() ? context.alpha : 0, std::nullopt};
    if (IsOn(item.group)) context.alpha *= Clamp01(item.group->Alpha());
    if (IsOn(item.mask)) {
        const Rect window = item.rectangle->WorldRect();
        context.clip = context.clip ? Intersection(*context.clip, window) : window;
    }
    return context;
}

// The walk starts at the root even when a nested canvas is asked about, since that canvas inherits
// the alpha of the groups above it. Items of other canvases are passed through without a visit.
template <class Visit>
void CanvasTree::VisitShown(std::size_t index, const Context& above, const Canvas& canvas, const Visit& visit) const {
    const Item& item = _items[index];
    const Context context = Inherit(above, item);
    // Nothing further down can raise the alpha again, so the whole branch can be left out.
    if (context.alpha <= 0) return;
    if (context.canvas == &canvas) visit(item, context);
    for (std::size_t child = index + 1; child < item.end; child = _items[child].end) {
        VisitShown(child, context, canvas, visit);
    }
}

void CanvasTree::Draw(const Canvas& canvas, DrawList& list) const {
    std::optional<Rect> clip;
    VisitShown(0, {}, canvas, [&](const Item& item, const Context& context) {
        if (!IsOn(item.graphic)) return;
        const Color color = item.graphic->GetColor();
        // The graphic's own product is clamped before the inherited alpha applies: 0.8 times a
        // render alpha of 2 is held to 1, and a group at 0.5 then makes it 0.5.
        const float alpha = Clamp01(color.a * item.graphic->RenderAlpha()) * context.alpha;
        if (alpha <= 0) return;
        // The list is told about a clip only when it differs from the last one set.
        if (std::exchange(clip, context.clip) != context.clip) list.SetClip(clip);
        item.graphic->Draw(list, color.WithAlpha(alpha));
    });
    // Keeps the last clip from carrying over to whatever is drawn into the list next.
    if (clip) list.SetClip(std::nullopt);
}

SceneObject* CanvasTree::HitTest(const Canvas& canvas, Vector2 worldPoint) const {
    // Later items are drawn over earlier ones, so each new hit replaces the one before.
    SceneObject* hit = nullptr;
    VisitShown(0, {}, canvas, [&](const Item& item, const Context& context) {
        const bool takesHits = (IsOn(item.graphic) && item.graphic->IsRaycastTarget()) ||
                               (IsOn(item.control) && item.control->IsRaycastTarget());
        if (!takesHits || (context.clip && !context.clip->Contains(worldPoint))) return;
        // A rectangle scaled to nothing would otherwise contain every point.
        const Vector2 scale = item.object->Scale();
        if (scale.x * scale.y != 0 && item.rectangle->Contains(worldPoint)) hit = item.object;
    });
    return hit;
}

void CanvasTree::CollectControls(const Canvas& canvas, std::vector<Selectable*>& controls) const {
    VisitShown(0, {}, canvas, [&](const Item& item, const Context& /*context*/) {
        if (IsOn(item.control)) controls.push_back(item.control);
    });
}

}  // namespace Engine
