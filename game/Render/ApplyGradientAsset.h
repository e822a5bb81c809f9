#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Render {

class ColorAsset;

/// Gives the particles on its object a palette colour's gradient whenever that changes, and only then.
class ApplyGradientAsset : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateColor(const ColorAsset& newColorAsset);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void GradientChanged();

    Engine::Ref<ColorAsset> _colorAsset;
    Engine::Ref<Engine::ParticleSystem> _particle;
};

}  // namespace Render
