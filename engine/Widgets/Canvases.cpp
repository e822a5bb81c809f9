/*
 * Keeps references to the canvases and passes layout, hit tests and the gathering of controls on
 * to them. References may turn null, so `Add` drops those and the loops test before use.
 */
#include "engine/Widgets/Canvases.h"

#include "engine/Widgets/Canvas.h"

namespace Engine {
namespace {

bool IsShown(const Ref<Canvas>& canvas) {
    return canvas && canvas->IsActiveAndEnabled();
}

// The sorting layer decides first, the order only within a layer.
auto Depth(const Canvas& canvas) {
    return std::pair(canvas.GetSortingLayer(), canvas.SortingOrder());
}

}  // namespace

void Canvases::Add(Canvas& canvas) {
    std::erase(_canvases, nullptr);
    _canvases.emplace_back(canvas);
}

void Canvases::LayOut() {
    for (const Ref<Canvas>& canvas : _canvases) {
        // Nested canvases are laid out as part of their root.
        if (canvas && canvas == &canvas->Root()) canvas->LayOut();
    }
}

Canvases::Hit Canvases::HitTest(Vector2 screenPoint) const {
    Hit front;
    for (const Ref<Canvas>& canvas : _canvases) {
        // Only a strictly lower canvas is passed over, so at equal depth the one added later wins.
        if (!IsShown(canvas) || (front.canvas && Depth(*canvas) < Depth(*front.canvas))) continue;
        if (SceneObject* object = canvas->HitTest(screenPoint)) front = {canvas.Get(), object};
    }
    return front;
}

std::span<Selectable* const> Canvases::ShownControls() {
    _controls.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (IsShown(canvas)) canvas->CollectControls(_controls);
    }
    return _controls;
}

}  // namespace Engine
