/*
 * Draws the world in stacks of cameras that share a picture. For each stack the drawables become
 * quads, their hidden parts are cut away, the rest is batched and drawn, and the recorded passes
 * then work on the result. One global `Pipeline` holds the buffers for all this, and the free
 * functions decide whether it runs. Reading or copying the screen draws a new frame first.
 */
#include "engine/Graphics/Renderer.h"

#include "engine/Core/Global.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/Batcher.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/DrawList.h"
#include "engine/Graphics/DrawOrder.h"
#include "engine/Graphics/Occlusion.h"
#include "engine/Graphics/RenderGraph.h"
#include "engine/Graphics/RendererData.h"
#include "engine/Graphics/Volume.h"
#include "engine/System/Screen.h"

namespace Engine::Renderer {
namespace {

/// The cameras that make one picture: the first clears it, the others add to it.
using CameraStack = std::span<const Ref<Camera>>;

struct Suspension {
    bool isOn = false;
};

/// The steps of a drawn frame, with the buffers that they keep from one frame to the next.
class Pipeline : public Object {
public:
    Pipeline() { Global<SceneLoader>().Unloaded.Register(this, &Pipeline::ForgetArt); }

    void DrawFrame() {
        const CameraStack cameras = Camera::All();
        // A first camera that fills the window has its picture drawn over every pixel, so the
        // window is cleared separately only when there is no such camera.
        if (cameras.empty() || cameras.front()->Viewport() != Rect{{0, 0}, {1, 1}}) {
            Gpu::Clear({0, {0, 0, Screen::Width(), Screen::Height()}}, {0, 0, 0});
        }

        // Sorted once, as the order is the same for every camera.
        const std::span<const Drawable* const> drawables = _order.Sort();
        for (auto first = cameras.begin(); first != cameras.end();) {
            // The search starts after `first`, so the first camera opens a picture whatever its
            // clear mode. If only the first and third of three cameras clear to a colour, the
            // stacks are the first two and then the third.
            const auto next = std::find_if(first + 1, cameras.end(), [](const Ref<Camera>& camera) {
                return camera->GetClearMode() == ClearMode::SolidColor;
            });
            DrawPicture({first, next}, drawables);
            first = next;
        }
        _atlas.EndFrame();
        // Taken after the last picture, so that the count spans all the stacks.
        _drawCalls = Global<Gpu>().TakeDrawCallCount();
    }

    int DrawCallCount() const { return _drawCalls; }

private:
    void ForgetArt() {
        _atlas.Clear();
        Gpu::ReleaseDeletedTextures();
    }

    // The base camera alone decides the viewport, the background colour and the passes. The others
    // in the stack only contribute quads.
    void DrawPicture(CameraStack cameras, std::span<const Drawable* const> drawables) {
        const Camera& base = *cameras.front();
        const PixelRect picture = base.PixelViewport();
        CollectQuads(cameras, picture, drawables);
        const TileGrid grid(picture.width, picture.height);
        KeepVisibleParts(_quads, grid, _visibleQuads);
        _batcher.Arrange(_visibleQuads, grid);

        // Recording comes before the scene is drawn, because the passes decide whether the scene
        // goes to the screen or to a target that they read later.
        RecordPasses(base, {0, picture});
        const Surface surface = _graph.SceneSurface();
        Gpu::Clear(surface, base.BackgroundColor());
        Global<Gpu>().Draw(_batcher, surface);
        _graph.Execute();
    }

    void CollectQuads(CameraStack cameras, const PixelRect& picture, std::span<const Drawable* const> drawables) {
        _quads.clear();
        _lists.clear();
        for (const Ref<Camera>& camera : cameras) {
            // A camera with an empty mask sees no layer, so it gets no list.
            if (camera->CullingMask() != LayerMask{}) _lists.emplace_back(*camera, picture, _atlas, _quads);
        }
        // Drawables form the outer loop, so the quads of stacked cameras mix in drawing order. A
        // later camera's picture does not simply lie on top of an earlier one's.
        for (const Drawable* drawable : drawables) {
            for (DrawList& list : _lists) {
                if (!drawable->IsSeenBy(list.GetCamera())) continue;
                // A clip set by the previous drawable must not carry over to this one.
                list.SetClip(std::nullopt);
                drawable->Draw(list);
            }
        }
    }

    void RecordPasses(const Camera& camera, const Surface& screen) {
        const VolumeStack none;
        // With post-processing off the passes are still recorded, but they are given an empty
        // stack.
        const VolumeStack& volumes = camera.RenderPostProcessing() ? Global<VolumeStack>() : none;
        _passes.Clear();
        if (const Ref<RendererData> renderer = camera.Renderer()) renderer->AddRenderPasses(_passes, volumes);
        // This empties the graph, so it has to come before any pass records into it.
        _graph.Begin(screen);
        for (RenderPass* pass : _passes.Passes()) pass->RecordRenderGraph(_graph, volumes);
    }

    Atlas _atlas;
    DrawOrder _order;
    std::vector<DrawList> _lists;
    std::vector<ScreenQuad> _quads;
    std::vector<ScreenQuad> _visibleQuads;
    Batcher _batcher;
    PassQueue _passes;
    RenderGraph _graph;
    int _drawCalls = 0;
};

}  // namespace

void DrawFrame() {
    if (Screen::HasGraphics() && !Global<Suspension>().isOn) Global<Pipeline>().DrawFrame();
}

void SetSuspended(bool suspended) {
    Global<Suspension>().isOn = suspended;
}

Bitmap ReadScreen(const PixelRect& area) {
    if (Screen::HasGraphics()) Global<Pipeline>().DrawFrame();
    // Surface zero is the window's framebuffer, which the frame has just been drawn to.
    return Gpu::Read({0, area});
}

std::unique_ptr<Texture> CopyScreen(const PixelRect& area) {
    if (Screen::HasGraphics()) Global<Pipeline>().DrawFrame();
    // Band by band, so that the picture is never in memory twice.
    constexpr int BandHeight = 8 * Coverage::CellSize;
    auto texture = std::make_unique<Texture>(area.width, area.height);
    // A band is a whole number of coverage cells high, so each write starts on a cell's edge. The
    // last band is cut to the rows that remain.
    for (int y = 0; y < area.height; y += BandHeight)
        texture->Write(Gpu::Read({0, {area.x, area.y + y, area.width, std::min(BandHeight, area.height - y)}}), 0, y);
    return texture;
}

int DrawCallCount() {
    return Screen::HasGraphics() ? Global<Pipeline>().DrawCallCount() : 0;
}

}  // namespace Engine::Renderer
