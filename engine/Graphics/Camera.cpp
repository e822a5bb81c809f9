/*
 * Keeps the enabled cameras in one shared list sorted by depth, and converts between world units
 * and screen pixels. Enabling, disabling and SetDepth maintain that list, which All and Main read
 * in order. WorldToScreen builds on PixelViewport, so both follow the current screen size.
 */
#include "engine/Graphics/Camera.h"

#include "engine/Core/Global.h"
#include "engine/Graphics/RendererData.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> byDepth;
};

}  // namespace

std::span<const Ref<Camera>> Camera::All() {
    return Global<EnabledCameras>().byDepth;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->_cullingMask != LayerMask{}) return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("depth", _depth);
    fields.Optional("cullingMask", _cullingMask);
    fields.Optional("clearMode", _clearMode);
    fields.Optional("backgroundColor", _backgroundColor);
    fields.Optional("renderPostProcessing", _renderPostProcessing);
    fields.Optional("renderers", _renderers);
    fields.Optional("rendererIndex", _rendererIndex);
}

PixelRect Camera::PixelViewport() const {
    const Vector2 screen = Screen::Size();
    const Vector2 min = _viewport.min * screen;
    const Vector2 max = _viewport.max * screen;
    const int x = RoundToInt(min.x);
    const int y = RoundToInt(min.y);
    // The size is the difference of two rounded edges, so viewports that share an edge meet
    // without gap or overlap. At least one pixel remains, so WorldToScreen has a height to scale
    // by.
    return {x, y, std::max(RoundToInt(max.x) - x, 1), std::max(RoundToInt(max.y) - y, 1)};
}

Transform Camera::WorldToScreen() const {
    const Rect pixels = PixelViewport().ToRect();
    const float pixelsPerUnit = pixels.Size().y / (2 * _size);
    // The owner's position lands on the centre of the viewport. With a size of 5 and 600 pixels of
    // height, one unit covers 60 pixels on both axes.
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, pixels.Center() - Owner().Position() * pixelsPerUnit};
}

void Camera::SetDepth(int depth) {
    _depth = depth;
    SortByDepth();
}

Ref<RendererData> Camera::Renderer() const {
    return _rendererIndex >= 0 && _rendererIndex < std::ssize(_renderers) ? _renderers[_rendererIndex] : nullptr;
}

void Camera::OnEnable() {
    Global<EnabledCameras>().byDepth.emplace_back(this);
    SortByDepth();
}

void Camera::OnDisable() {
    std::erase(Global<EnabledCameras>().byDepth, this);
}

void Camera::SortByDepth() {
    // Stable, so cameras of equal depth keep the order they already had.
    std::ranges::stable_sort(Global<EnabledCameras>().byDepth, {},
                             [](const Ref<Camera>& camera) { return camera->_depth; });
}

}  // namespace Engine
