/*
 * Binds the twelve settings of the recording camera to field names. Nothing here reads them back,
 * so a changed value has no effect in this code.
 */
#include "game/CameraUtils/RecordCamera.h"

#include "engine/Graphics/Camera.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "game/CameraUtils/SmoothCameraFollow.h"

namespace CameraUtils {

void RecordCamera::Describe(Engine::Fields& fields) {
    // Each setting is bound as optional, the references too, so code that starts using them has to
    // cope with an empty camera or action.
    fields.Optional("camera", _camera);
    fields.Optional("uiCamera", _uiCamera);
    fields.Optional("toggleAction", _toggleAction);
    fields.Optional("moveAction", _moveAction);
    fields.Optional("zoomAction", _zoomAction);
    fields.Optional("resetAction", _resetAction);
    fields.Optional("smoothCameraFollow", _smoothCameraFollow);
    fields.Optional("mainCanvas", _mainCanvas);
    fields.Optional("minZoom", _minZoom);
    fields.Optional("transitionDuration", _transitionDuration);
    fields.Optional("movementSpeed", _movementSpeed);
    fields.Optional("zoomSpeed", _zoomSpeed);
}

}  // namespace CameraUtils
