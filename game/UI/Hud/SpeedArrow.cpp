/*
 * Turns the needle on every update by blending between two angles; with the defaults a velocity
 * share of 0 gives 45 degrees, 0.5 gives 0 and 1 gives -45.
 */
#include "game/UI/Hud/SpeedArrow.h"

#include "engine/Scene/Fields.h"
#include "game/Bus/BusEngine.h"

namespace UI {

void SpeedArrow::Describe(Engine::Fields& fields) {
    fields.Required("arrow", _arrow);
    fields.Required("busEngine", _busEngine);
    fields.Optional("minDegrees", _minDegrees);
    fields.Optional("maxDegrees", _maxDegrees);
}

void SpeedArrow::OnUpdate() {
    _arrow->SetLocalRotation(Engine::Lerp(_minDegrees, _maxDegrees, _busEngine->VelocityPercentage()));
}

}  // namespace UI
