/*
 * Sets its object's position from the bus: the offset measured at start, plus a share of
 * _maxSpeedOffset that grows with forward speed. The position is set outright each late update,
 * with no easing between frames.
 */
#include "game/CameraUtils/SmoothCameraFollow.h"

#include "engine/Scene/Fields.h"
#include "game/Bus/BusLocator.h"

namespace CameraUtils {

void SmoothCameraFollow::Describe(Engine::Fields& fields) {
    fields.Optional("maxSpeedOffset", _maxSpeedOffset);
    fields.Required("busLocator", _busLocator);
}

void SmoothCameraFollow::OnStart() {
    if (const auto engine = _busLocator->BusEngine()) _defaultOffset = Owner().Position() - engine->Owner().Position();
}

void SmoothCameraFollow::OnLateUpdate() {
    const Engine::Ref<Bus::BusEngine> engine = _busLocator->BusEngine();
    if (!engine) return;
    // Reversing counts as standing still. At 0.5 half of _maxSpeedOffset is added, at -0.5 none.
    const float forwardSpeed = std::max(engine->NormalizedVelocity(), 0.0F);
    _targetPosition = engine->Owner().Position() + _defaultOffset + _maxSpeedOffset * forwardSpeed;
    Owner().SetPosition(_targetPosition);
}

}  // namespace CameraUtils
