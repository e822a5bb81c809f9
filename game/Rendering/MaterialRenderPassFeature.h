#pragma once

#include <optional>

#include "engine/Graphics/Material.h"
#include "engine/Graphics/RendererData.h"

namespace Rendering {

/// Draws the camera's picture through a material, and hands the result on as the camera's picture.
class MaterialRenderPass : public Engine::RenderPass {
public:
    struct PassSettings {
        Engine::Ref<Engine::Material> material;
        Engine::RenderPassEvent renderPassEvent = Engine::RenderPassEvent::AfterRenderingTransparents;

        void Describe(Engine::Fields& fields);
    };

    explicit MaterialRenderPass(const PassSettings& passSettings);

    void RecordRenderGraph(Engine::RenderGraph& graph, const Engine::VolumeStack& volumes) override;

private:
    Engine::Ref<Engine::Material> _material;
};

/// Runs a `MaterialRenderPass` on every camera of its renderer.
class MaterialRenderPassFeature : public Engine::RendererFeature {
public:
    void Describe(Engine::Fields& fields) override;

    void Create() override { _materialPass.emplace(_passSettings); }
    void AddRenderPasses(Engine::PassQueue& queue, const Engine::VolumeStack& volumes) override;

private:
    std::optional<MaterialRenderPass> _materialPass;
    MaterialRenderPass::PassSettings _passSettings;
};

}  // namespace Rendering
