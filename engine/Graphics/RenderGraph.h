#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Graphics/RenderTarget.h"

namespace Engine {

/// Names a texture of a render graph, as large as the camera's picture.
enum class TextureHandle : int {};

/// A pass that draws one texture over all of another through the first pass of a material.
struct RasterPass {
    std::string_view name;
    TextureHandle source{};
    TextureHandle destination{};
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
};

/// The passes of one camera, recorded before any is drawn. Knowing them all lets textures share a few render
/// targets, and the last pass draw straight to the screen.
class RenderGraph {
public:
    /// What passes recorded from now on see as the camera's picture.
    TextureHandle CameraColor() const { return _cameraColor; }
    void SetCameraColor(TextureHandle texture) { _cameraColor = texture; }

    /// The name must outlive the frame.
    TextureHandle CreateTexture(std::string_view name, FilterMode filterMode);
    void AddRasterPass(const RasterPass& pass);

    /// Forgets what was recorded, for a picture that will end on `screen`.
    void Begin(const Surface& screen);
    /// Once everything is recorded: where the scene itself is to be drawn.
    Surface SceneSurface();
    void Execute();

private:
    struct Slot {
        std::string_view name;
        FilterMode filterMode = FilterMode::Bilinear;
        bool isWritten = false;
        RenderTarget* target = nullptr;
    };

    Slot& SlotOf(TextureHandle texture) { return _slots.at(static_cast<std::size_t>(texture)); }
    /// Finds a texture its place, at a moment when the passes from `nextPass` on have yet to run.
    Surface Place(TextureHandle texture, std::size_t nextPass);
    bool IsStillNeeded(const RenderTarget& target, std::size_t nextPass);

    Surface _screen;
    std::vector<Slot> _slots;
    std::vector<RasterPass> _passes;
    TextureHandle _cameraColor{};
    std::vector<std::unique_ptr<RenderTarget>> _targets;
};

}  // namespace Engine
