/*
 * Draws the camera's colour through one material after post-processing and makes the result the
 * new camera colour. `Create` builds the pass, `AddRenderPasses` decides at each call whether to
 * queue it, and `RecordRenderGraph` takes the intensity from the volume stack.
 */
#include "game/Rendering/NewPostProcessEffectRendererFeature.h"

#include "engine/Graphics/RenderGraph.h"
#include "game/Rendering/NewPostProcessEffectVolumeComponent.h"

namespace Rendering {

using namespace Engine;

void NewPostProcessEffectRendererFeature::Describe(Fields& fields) {
    fields.Optional("material", _material);
}

void NewPostProcessEffectRendererFeature::Create() {
    if (_material) _fullScreenPass.emplace(_material);
}

void NewPostProcessEffectRendererFeature::AddRenderPasses(PassQueue& queue, const VolumeStack& volumes) {
    const auto* effect = volumes.Get<NewPostProcessEffectVolumeComponent>();
    // Nothing is queued without a material, without the volume component or at intensity 0, so a
    // switched-off effect costs no draw.
    if (_fullScreenPass && effect != nullptr && effect->IsActive()) queue.Enqueue(*_fullScreenPass);
}

NewPostProcessEffectRendererFeature::CustomPostRenderPass::CustomPostRenderPass(Ref<Material> material)
    : RenderPass(RenderPassEvent::AfterRenderingPostProcessing), _material(material) {}

void NewPostProcessEffectRendererFeature::CustomPostRenderPass::RecordRenderGraph(RenderGraph& graph,
                                                                                  const VolumeStack& volumes) {
    // The block is reused between recordings. Clearing it keeps an earlier `_Intensity` from
    // lingering when the component is absent.
    _properties.Clear();
    _properties.SetVector("_BlitScaleBias", {1, 1, 0, 0});
    if (const auto* effect = volumes.Get<NewPostProcessEffectVolumeComponent>()) {
        _properties.SetFloat("_Intensity", effect->intensity.Value());
    }

    const TextureHandle result = graph.CreateTexture("_CameraColorCustomPostProcessing", FilterMode::Bilinear);
    graph.AddRasterPass(
        {"NewPostProcessEffectRendererFeature", graph.CameraColor(), result, _material.Get(), &_properties});
    graph.SetCameraColor(result);
}

}  // namespace Rendering
