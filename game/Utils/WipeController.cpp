#include "game/Utils/WipeController.h"

#include "engine/Graphics/Material.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/WipeImage.h"

namespace UI::Animations {

void WipeController::Describe(Engine::Fields& fields) {
    fields.Required("wipeImage", _wipeImage);
    fields.Optional("circleSize", _circleSize);
}

void WipeController::SetCircleSize(float size) const {
    _wipeImage->GetMaterial().SetFloat(Engine::WipeImage::CircleSize, size);
}

}  // namespace UI::Animations
