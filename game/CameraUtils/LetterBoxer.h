#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"
#include "game/CameraUtils/CreationOrders.h"

namespace Engine {
class Camera;
}
namespace Utils {
class MainCameraLocator;
}

namespace CameraUtils {

/// Keeps the picture within the supported shapes of screen, with bars on a screen that is too narrow or too wide.
class LetterBoxer : public Engine::Component {
public:
    /// The width over the height that the picture is laid out for.
    static float TargetAspectRatio();
    /// Whether that is 16:9 or wider.
    static bool IsWide();

    void Describe(Engine::Fields& fields) override;
    int CreationOrder() const override { return CreationOrders::LetterBoxing; }

private:
    void OnCreate() override;

    void AddLetterBoxerCamera();
    void ResolutionChangedAll();

    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<Utils::MainCameraLocator> _uiCamera;
    Engine::Color _matteColor{0, 0, 0, 1};
    float _minimumRatio = 1.6F;
    float _maximumRatio = 2.389F;
    Engine::Ref<Engine::Camera> _letterBoxerCamera;
};

}  // namespace CameraUtils
