#pragma once

#include "game/Rendering/MaterialRenderPassFeature.h"

namespace Rendering {

/// A material pass whose material shifts the picture about.
class DisplacementRenderPass : public MaterialRenderPass {
public:
    struct PassSettings : MaterialRenderPass::PassSettings {
        float textureSize = 20;
        float magnitude = 0.001F;

        void Describe(Engine::Fields& fields);
    };

    /// Gives the material its values, once.
    explicit DisplacementRenderPass(const PassSettings& passSettings);
};

/// Runs a `DisplacementRenderPass` on every camera of its renderer.
class DisplacementRenderPassFeature : public Engine::RendererFeature {
public:
    void Describe(Engine::Fields& fields) override;

    void Create() override { _displacementPass.emplace(_passSettings); }
    void AddRenderPasses(Engine::PassQueue& queue, const Engine::VolumeStack& volumes) override;

private:
    std::optional<DisplacementRenderPass> _displacementPass;
    DisplacementRenderPass::PassSettings _passSettings;
};

}  // namespace Rendering
