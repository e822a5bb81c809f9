#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {

class RenderGraph;
class VolumeStack;

/// The points of a camera's frame at which a pass can run.
enum class RenderPassEvent { AfterRenderingTransparents, AfterRenderingPostProcessing };

constexpr auto NamesOf(RenderPassEvent) {
    return std::array{"after-transparents", "after-post-processing"};
}

/// Work on a camera's finished picture.
class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : _event(event) {}
    virtual ~RenderPass() = default;

    RenderPassEvent Event() const { return _event; }
    virtual void RecordRenderGraph(RenderGraph& graph, const VolumeStack& volumes) = 0;

private:
    RenderPassEvent _event;
};

/// The passes of one camera in one frame: by event, and within an event as they were enqueued.
class PassQueue {
public:
    void Enqueue(RenderPass& pass);
    void Clear() { _passes.clear(); }
    const std::vector<RenderPass*>& Passes() const { return _passes; }

private:
    std::vector<RenderPass*> _passes;
};

/// Extends a renderer with passes of its own.
class RendererFeature : public Describable {
public:
    /// Once its fields have been read.
    virtual void Create() = 0;
    /// For each camera in each drawn frame.
    virtual void AddRenderPasses(PassQueue& queue, const VolumeStack& volumes) = 0;
    virtual void Dispose() {}
};

/// One way of drawing a camera: the features that run on it.
class RendererData : public Asset {
public:
    void Describe(Fields& fields) override;
    void AddRenderPasses(PassQueue& queue, const VolumeStack& volumes) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<RendererFeature>> _features;
};

}  // namespace Engine
