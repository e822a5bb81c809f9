#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Bitmap.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layer.h"

namespace Engine {

class RendererData;

/// A camera either begins a picture on its background colour, or adds to the picture of the camera before it.
enum class ClearMode { SolidColor, Nothing };

constexpr auto NamesOf(ClearMode) {
    return std::array{"solid-color", "nothing"};
}

/// An upright, orthographic view of the world around its object. Cameras that share a picture also share one
/// drawing order, and the passes of the first of them run over the whole.
class Camera final : public Component {
public:
    /// The enabled cameras, lowest depth first.
    static std::span<const Ref<Camera>> All();
    /// The first camera that sees anything, or none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    /// The part of the screen it draws in, from (0, 0) at the bottom left to (1, 1).
    Rect Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    PixelRect PixelViewport() const;

    /// From world units to screen pixels, which count from the bottom left.
    Transform WorldToScreen() const;
    Vector2 WorldToScreenPoint(Vector2 point) const { return WorldToScreen().Point(point); }
    Vector2 ScreenToWorldPoint(Vector2 point) const { return WorldToScreen().Inverse().Point(point); }

    void SetDepth(int depth);
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearMode GetClearMode() const { return _clearMode; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// Whether the scene's volumes apply to this camera.
    bool RenderPostProcessing() const { return _renderPostProcessing; }
    void SetRenderPostProcessing(bool render) { _renderPostProcessing = render; }
    /// Chooses among the camera's `renderers`.
    void SetRendererIndex(int index) { _rendererIndex = index; }
    /// The chosen renderer; none draws without passes.
    Ref<RendererData> Renderer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SortByDepth();

    float _size = 5;
    Rect _viewport{{0, 0}, {1, 1}};
    int _depth = 0;
    LayerMask _cullingMask = LayerMask::All();
    ClearMode _clearMode = ClearMode::SolidColor;
    Color _backgroundColor{0, 0, 0, 1};
    bool _renderPostProcessing = false;
    std::vector<Ref<RendererData>> _renderers;
    int _rendererIndex = 0;
};

}  // namespace Engine
