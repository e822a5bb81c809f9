/*
 * Adds two shader values to the plain material pass. The feature reads the settings, `Create`
 * builds the pass from them and `AddRenderPasses` queues it, so `Create` must have run first.
 */
#include "game/Rendering/DisplacementRenderPassFeature.h"

#include "engine/Scene/Fields.h"

namespace Rendering {

using namespace Engine;

void DisplacementRenderPass::PassSettings::Describe(Fields& fields) {
    MaterialRenderPass::PassSettings::Describe(fields);
    fields.Optional("textureSize", textureSize);
    fields.Optional("magnitude", magnitude);
}

DisplacementRenderPass::DisplacementRenderPass(const PassSettings& passSettings) : MaterialRenderPass(passSettings) {
    // Set here alone, so changed settings take effect when `Create` builds the pass anew.
    passSettings.material->SetFloat("_TexSize", passSettings.textureSize);
    passSettings.material->SetFloat("_Magnitude", passSettings.magnitude);
}

void DisplacementRenderPassFeature::Describe(Fields& fields) {
    fields.Required("passSettings", _passSettings);
}

void DisplacementRenderPassFeature::AddRenderPasses(PassQueue& queue, const VolumeStack& /*volumes*/) {
    queue.Enqueue(*_displacementPass);
}

}  // namespace Rendering
