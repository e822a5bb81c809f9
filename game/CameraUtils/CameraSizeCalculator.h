#pragma once

#include "engine/Scene/Component.h"
#include "game/CameraUtils/CreationOrders.h"

namespace Engine {
class Camera;
class InputAction;
}  // namespace Engine
namespace Events {
class BaseEvent;
class BoolEvent;
}  // namespace Events

namespace CameraUtils {

/// Sizes a camera for the shape of the picture, and lets the player pinch to zoom in while seating passengers.
class CameraSizeCalculator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int CreationOrder() const override { return CreationOrders::Sizing; }

    float GetDefaultSize() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RoundStarted();
    void CompleteRound();
    void DialogOpenedChanged(bool open);
    void StartPinch();
    void EndPinch();
    float FingerDistance() const;
    /// Moves the size towards `limit`, by an amount that grows with the fingers' travel in screen widths.
    float ZoomedTowards(float limit, float travel) const;

    float _defaultSize = 5.6F;
    float _mobileSize = 5.3F;
    float _minDistance = 4.8F;  ///< The smallest size that a pinch reaches.
    float _speed = 70;
    Engine::Ref<Engine::Camera> _camera;
    bool _touchResize = true;
    Engine::Ref<Engine::InputAction> _pointerPosition;
    Engine::Ref<Engine::InputAction> _secondFingerPosition;
    Engine::Ref<Engine::InputAction> _secondFingerPress;
    Engine::Ref<Events::BoolEvent> _dialogOpenedChanged;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<Events::BaseEvent> _roundStarted;
    Engine::Ref<Events::BaseEvent> _zoomedEvent;

    bool _pinching = false;
    float _distance = 0;
    float _previousDistance = 0;
    bool _dialogOpen = false;
    bool _inRound = false;
    bool _canPinch = false;
};

}  // namespace CameraUtils
