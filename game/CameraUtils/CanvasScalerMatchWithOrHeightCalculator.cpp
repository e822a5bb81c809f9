/*
 * Sets how a canvas scaler weighs width against height, once on creation, by whether LetterBoxer
 * calls the picture wide. It is created after LetterBoxer, whose ratio it reads.
 */
#include "game/CameraUtils/CanvasScalerMatchWithOrHeightCalculator.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasScaler.h"
#include "game/CameraUtils/LetterBoxer.h"

namespace CameraUtils {

void CanvasScalerMatchWithOrHeightCalculator::Describe(Engine::Fields& fields) {
    fields.Optional("defaultMatch", _defaultMatch);
    fields.Optional("mobileMatch", _mobileMatch);
    fields.Required("camera", _camera);
}

float CanvasScalerMatchWithOrHeightCalculator::GetDefaultSize() const {
    return LetterBoxer::IsWide() ? _mobileMatch : _defaultMatch;
}

void CanvasScalerMatchWithOrHeightCalculator::OnCreate() {
    // Despite the names, `_camera` is the canvas scaler and GetDefaultSize returns a match value,
    // not a size.
    _camera->SetMatchWidthOrHeight(GetDefaultSize());
}

}  // namespace CameraUtils
