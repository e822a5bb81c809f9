/*
 * Declares a needle that follows the bus engine's velocity between two configurable angles.
 */
#pragma once

#include "engine/Scene/Component.h"

namespace Bus {
class BusEngine;
}
namespace Engine {
class SceneObject;
}

namespace UI {

/// Turns the speed dial's needle.
class SpeedArrow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::Ref<Bus::BusEngine> _busEngine;
    float _minDegrees = 45;
    // Below the minimum by default, so the angle falls as the velocity rises.
    float _maxDegrees = -45;
};

}  // namespace UI
