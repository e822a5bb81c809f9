/*
 * Keeps passes sorted by event, and hands a renderer's calls on to its features in their listed
 * order.
 */
#include "engine/Graphics/RendererData.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void PassQueue::Enqueue(RenderPass& pass) {
    // The new pass goes behind those of an equal event. The queue stores bare pointers, so a pass
    // must outlive its stay there.
    _passes.insert(std::ranges::upper_bound(_passes, pass.Event(), {}, &RenderPass::Event), &pass);
}

void RendererData::Describe(Fields& fields) {
    fields.Optional("features", _features);
}

void RendererData::AddRenderPasses(PassQueue& queue, const VolumeStack& volumes) const {
    for (const auto& feature : _features) feature->AddRenderPasses(queue, volumes);
}

void RendererData::OnEnable() {
    for (const auto& feature : _features) feature->Create();
}

void RendererData::OnDisable() {
    for (const auto& feature : _features) feature->Dispose();
}

}  // namespace Engine
