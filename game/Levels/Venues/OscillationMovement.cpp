/*
 * Swings an object around the position and rotation it had when it was created. Every update
 * starts from these two values and the clock, not from the previous update, so rounding errors do
 * not add up.
 */
#include "game/Levels/Venues/OscillationMovement.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"

namespace Beach {

void OscillationMovement::Describe(Engine::Fields& fields) {
    fields.Optional("positionAmount", _positionAmount);
    fields.Optional("positionSpeed", _positionSpeed);
    fields.Optional("rotationAmount", _rotationAmount);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("timeOffset", _timeOffset);
}

void OscillationMovement::OnCreate() {
    _originalPosition = Owner().LocalPosition();
    _originalRotation = Owner().LocalRotation();
}

void OscillationMovement::OnUpdate() {
    Owner().SetLocalPosition(_originalPosition + Engine::Vector2{0, _positionAmount * Wave(_positionSpeed)});
    Owner().SetLocalRotation(_originalRotation + _rotationAmount * Wave(_rotationSpeed));
}

// The offset is added before the multiplication: an offset of 2 at speed 3 shifts the phase by 6.
float OscillationMovement::Wave(float speed) const {
    return static_cast<float>(std::sin((Engine::Time::Now() + _timeOffset) * speed));
}

}  // namespace Beach
