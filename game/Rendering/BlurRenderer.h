#pragma once

#include <memory>

#include "engine/Graphics/Texture.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Material;
class RawImage;
}  // namespace Engine
namespace Utils {
class MainCameraLocator;
}

namespace Rendering {

/// Freezes the game into a small, soft picture for a popup to stand on.
class BlurRenderer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The image shows the capture from the end of this frame.
    void Screenshot();

    /// A copy of the same size, through the material's first two passes; none without a material.
    std::unique_ptr<Engine::Texture> GetBlurredTexture(const Engine::Texture& source) const;

private:
    Engine::Routine CaptureAtFrameEnd();
    std::unique_ptr<Engine::Texture> Capture() const;

    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    Engine::Ref<Engine::Material> _blurMaterial;
    Engine::Ref<Engine::RawImage> _image;
    float _scale = 0.5F;
    std::unique_ptr<Engine::Texture> _lastTexture;
};

}  // namespace Rendering
