/*
 * Queues a pass that redraws the camera's picture with one material. `Create` has to build the
 * pass from the settings before `AddRenderPasses` dereferences it; the drawing itself is recorded
 * in `RecordRenderGraph`.
 */
#include "game/Rendering/MaterialRenderPassFeature.h"

#include "engine/Graphics/RenderGraph.h"
#include "engine/Scene/Fields.h"

namespace Rendering {

using namespace Engine;

void MaterialRenderPass::PassSettings::Describe(Fields& fields) {
    fields.Required("material", material);
    fields.Optional("renderPassEvent", renderPassEvent);
}

MaterialRenderPass::MaterialRenderPass(const PassSettings& passSettings)
    : RenderPass(passSettings.renderPassEvent), _material(passSettings.material) {}

void MaterialRenderPass::RecordRenderGraph(RenderGraph& graph, const VolumeStack& /*volumes*/) {
    // A separate texture, because the pass reads the camera colour while it draws. Making it the
    // camera colour lets later passes build on the result.
    const TextureHandle result = graph.CreateTexture("BlitMaterialTexture", FilterMode::Point);
    graph.AddRasterPass({"Blit With Material", graph.CameraColor(), result, _material.Get()});
    graph.SetCameraColor(result);
}

void MaterialRenderPassFeature::Describe(Fields& fields) {
    fields.Required("passSettings", _passSettings);
}

void MaterialRenderPassFeature::AddRenderPasses(PassQueue& queue, const VolumeStack& /*volumes*/) {
    queue.Enqueue(*_materialPass);
}

}  // namespace Rendering
