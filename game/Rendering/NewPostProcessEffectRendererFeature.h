/*
 * Declares a renderer feature and the private pass it owns. The pass is built from the feature's
 * material and looks up its strength anew at each recording.
 */
#pragma once

#include <optional>

#include "engine/Graphics/Material.h"
#include "engine/Graphics/RendererData.h"

namespace Rendering {

/// Draws the finished picture through a material, as strongly as the scene's volume says.
class NewPostProcessEffectRendererFeature : public Engine::RendererFeature {
public:
    void Describe(Engine::Fields& fields) override;

    void Create() override;
    void AddRenderPasses(Engine::PassQueue& queue, const Engine::VolumeStack& volumes) override;
    void Dispose() override { _fullScreenPass.reset(); }

private:
    class CustomPostRenderPass : public Engine::RenderPass {
    public:
        explicit CustomPostRenderPass(Engine::Ref<Engine::Material> material);

        void RecordRenderGraph(Engine::RenderGraph& graph, const Engine::VolumeStack& volumes) override;

    private:
        Engine::Ref<Engine::Material> _material;
        // A member because the recorded pass is given its address; a local would be gone once
        // recording returns.
        Engine::PropertyBlock _properties;
    };

    Engine::Ref<Engine::Material> _material;
    // Empty until `Create` finds a material, and again after `Dispose`; `AddRenderPasses` tests it
    // before use.
    std::optional<CustomPostRenderPass> _fullScreenPass;
};

}  // namespace Rendering
