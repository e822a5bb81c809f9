/*
 * Writes the circle size into the wipe image's material late in each frame, and 0 when the
 * component is disabled.
 */
#include "game/Utils/WipeController.h"

#include "engine/Graphics/Material.h"
#include "engine/Scene/Fields.h"

namespace UI::Animations {

void WipeController::Describe(Engine::Fields& fields) {
    fields.Required("wipeImage", _wipeImage);
    fields.Optional("circleSize", _circleSize);
}

void WipeController::SetCircleSize(float size) const {
    _wipeImage->GetMaterial().SetFloat(_circleSizeId, size);
}

}  // namespace UI::Animations
