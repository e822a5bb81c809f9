#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Widgets/Placement.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class LayoutGroup;
class Mask;
class RectTransform;
class SceneObject;
class Selectable;

/// The active objects of a root canvas, parents first, with their widgets looked up once. Each query is about one
/// of the canvases in it: the root or a nested one.
class CanvasTree {
public:
    /// Catches up with objects that came, went or changed places. Call it before any query.
    void Sync(Canvas& root);
    void Invalidate() { _needsLayout = true; }
    /// Does nothing unless something has changed.
    void LayOut();

    void Draw(const Canvas& canvas, DrawList& list) const;
    /// The frontmost object that takes pointer hits at this point.
    SceneObject* HitTest(const Canvas& canvas, Vector2 worldPoint) const;
    void CollectControls(const Canvas& canvas, std::vector<Selectable*>& controls) const;

private:
    struct Item {
        SceneObject* object;
        Identity identity;
        std::size_t componentCount;
        /// The index after its last descendant.
        std::size_t end;
        RectTransform* rectangle;
        Canvas* canvas;
        CanvasGroup* group;
        Mask* mask;
        LayoutGroup* layout;
        Graphic* graphic;
        Selectable* control;
    };

    /// What an object inherits from those above it.
    struct Context {
        const Canvas* canvas = nullptr;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    bool Matches(const SceneObject& object, std::size_t& index) const;
    void Add(SceneObject& object, Canvas& root);
    void Measure(std::size_t index, Axis axis);
    void Arrange(std::size_t index, Axis axis);
    void GatherChildren(std::size_t index);
    static Context Inherit(Context context, const Item& item);
    template <class Visit>
    void VisitShown(std::size_t index, const Context& above, const Canvas& canvas, const Visit& visit) const;

    std::vector<Item> _items;
    std::vector<RectTransform*> _children;
    bool _needsLayout = true;
};

}  // namespace Engine
