#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/CameraUtils/CreationOrders.h"

namespace Bus {
class BusLocator;
}

namespace CameraUtils {

/// Keeps the camera beside the vehicle, looking further ahead the faster it goes. In a venue it has nothing to do.
class SmoothCameraFollow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int CreationOrder() const override { return CreationOrders::Movement; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Engine::Vector2 _maxSpeedOffset;
    Engine::Ref<Bus::BusLocator> _busLocator;
    Engine::Vector2 _defaultOffset;
    Engine::Vector2 _targetPosition;
};

}  // namespace CameraUtils
