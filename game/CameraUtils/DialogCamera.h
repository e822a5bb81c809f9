#pragma once

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"
#include "game/CameraUtils/CreationOrders.h"

namespace Engine {
class Camera;
}
namespace Events {
class BaseEvent;
class BoolEvent;
class BoolVariable;
class VectorEvent;
}  // namespace Events
namespace Utils {
class MainCameraLocator;
}

namespace CameraUtils {

class SmoothCameraFollow;

/// Zooms in and pans towards the speakers while a dialog runs, and holds the vehicle until the view is back.
class DialogCamera : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int CreationOrder() const override { return CreationOrders::Movement; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void DialogOpenedChanged(bool open);
    void NewFocusedPosition(Engine::Vector2 focus);
    void CompleteRound();

    void ZoomTo(float size);
    Engine::Tween MoveTo(Engine::Vector2 position);
    /// Lets the camera follow and the vehicle drive, or stops both.
    void SetFree(bool free);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<SmoothCameraFollow> _smoothCameraFollow;
    Engine::Ref<Utils::MainCameraLocator> _uiCameraLocator;
    Engine::Ref<Events::BoolEvent> _dialogOpenedChanged;
    Engine::Ref<Events::VectorEvent> _newFocusedPositionEvent;
    Engine::Ref<Events::BoolVariable> _canMoveBus;
    Engine::Ref<Events::BaseEvent> _completeRound;
    float _moveDistance = 0;
    float _zoomLevel = 5;
    float _transitionDuration = 0.25F;
    Engine::Vector2 _focusPositionOffset;  ///< How much a speaker's x and y each add to the upward pan.

    float _defaultZoomLevel = 0;
    Engine::Vector2 _originalPosition;
    bool _dialogOpen = false;
    Engine::Tween _camZoomLevelTween;
    Engine::Tween _uiCamZoomLevelTween;
    Engine::Tween _moveTween;
};

}  // namespace CameraUtils
