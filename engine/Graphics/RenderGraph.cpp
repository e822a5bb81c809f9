/*
 * Records passes that each draw one texture over another, and finds them render targets only as
 * they run. `Begin` starts afresh, passes are added, `SceneSurface` tells where the scene goes,
 * and `Execute` then draws the passes in the order they were added. The texture that ends up as
 * the camera's colour is the screen itself; the others share targets that outlive the frame.
 */
#include "engine/Graphics/RenderGraph.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

// An index into `_slots`, so `Begin` must put the scene's slot first.
constexpr TextureHandle Scene{0};

}  // namespace

TextureHandle RenderGraph::CreateTexture(std::string_view name, FilterMode filterMode) {
    _slots.push_back({name, filterMode});
    return static_cast<TextureHandle>(_slots.size() - 1);
}

void RenderGraph::AddRasterPass(const RasterPass& pass) {
    const Slot& source = SlotOf(pass.source);
    // A rejected pass is left out, and its destination does not count as written.
    if (!source.isWritten) return Log::Error("The pass '{0}' reads '{1}' before it is drawn", pass.name, source.name);
    SlotOf(pass.destination).isWritten = true;
    _passes.push_back(pass);
}

void RenderGraph::Begin(const Surface& screen) {
    _screen = screen;
    _slots = {{"Scene", FilterMode::Bilinear, true}};
    _passes.clear();
    _cameraColor = Scene;
}

Surface RenderGraph::SceneSurface() {
    return Place(Scene, 0);
}

void RenderGraph::Execute() {
    for (std::size_t index = 0; index < _passes.size(); ++index) {
        const RasterPass& pass = _passes[index];
        // A pass that reads the finished picture cannot change it any more.
        const RenderTarget* source = SlotOf(pass.source).target;
        if (source != nullptr)
            Global<Gpu>().Blit(*source, Place(pass.destination, index), pass.material, 0, pass.properties);
    }
}

Surface RenderGraph::Place(TextureHandle texture, std::size_t nextPass) {
    // If no pass has replaced the camera's colour, this is the scene's own texture, which is then
    // drawn straight to the screen.
    if (texture == _cameraColor) return _screen;

    const PixelRect size{0, 0, _screen.area.width, _screen.area.height};
    // The size is fixed between two calls of `Begin`, so targets are dropped only before a slot of
    // this picture points to one.
    std::erase_if(_targets, [&size](const auto& target) { return target->GetSurface().area != size; });
    const auto free =
        std::ranges::find_if(_targets, [&](const auto& target) { return !IsStillNeeded(*target, nextPass); });
    RenderTarget& target = free != _targets.end()
                               ? **free
                               : *_targets.emplace_back(std::make_unique<RenderTarget>(size.width, size.height));
    target.SetFilterMode(SlotOf(texture).filterMode);
    SlotOf(texture).target = &target;
    return target.GetSurface();
}

bool RenderGraph::IsStillNeeded(const RenderTarget& target, std::size_t nextPass) {
    // The pass about to run is included, so its source is never chosen as its destination. For
    // Scene to A to B to screen, Scene takes the first target, A needs a second, and B reuses the
    // first.
    return std::ranges::any_of(std::span(_passes).subspan(nextPass),
                               [&](const RasterPass& pass) { return SlotOf(pass.source).target == &target; });
}

}  // namespace Engine
