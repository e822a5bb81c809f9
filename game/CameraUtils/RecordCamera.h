#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class InputAction;
}  // namespace Engine

namespace CameraUtils {

class SmoothCameraFollow;

/// The settings of a free camera for recording trailers. The shipped game does nothing with them.
class RecordCamera : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::InputAction> _toggleAction;
    Engine::Ref<Engine::InputAction> _moveAction;
    Engine::Ref<Engine::InputAction> _zoomAction;
    Engine::Ref<Engine::InputAction> _resetAction;
    Engine::Ref<SmoothCameraFollow> _smoothCameraFollow;
    Engine::Ref<Engine::Canvas> _mainCanvas;
    float _minZoom = 1;
    float _transitionDuration = 0.65F;
    float _movementSpeed = 10;
    float _zoomSpeed = 10;
};

}  // namespace CameraUtils
