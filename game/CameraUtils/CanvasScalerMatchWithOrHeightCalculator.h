#pragma once

#include "engine/Scene/Component.h"
#include "game/CameraUtils/CreationOrders.h"

namespace Engine {
class CanvasScaler;
}

namespace CameraUtils {

/// Chooses, by the shape of the picture, whether a canvas scales with its width or its height.
class CanvasScalerMatchWithOrHeightCalculator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int CreationOrder() const override { return CreationOrders::Sizing; }

    float GetDefaultSize() const;

private:
    void OnCreate() override;

    float _defaultMatch = 1;
    float _mobileMatch = 0.5F;
    Engine::Ref<Engine::CanvasScaler> _camera;
};

}  // namespace CameraUtils
