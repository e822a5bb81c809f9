/*
 * Moves its object part of the way to a target in each late update, after adding an offset and, if
 * a converter is set, changing to the interface camera's space.
 */
#include "game/Utils/Follow3DObject.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "game/Utils/Locators.h"

namespace Utils {

void Follow3DObject::Describe(Engine::Fields& fields) {
    fields.Optional("targetTransform", _targetTransform);
    fields.Optional("speed", _speed);
    fields.Optional("baseDistance", _baseDistance);
    fields.Optional("positionOffset", _positionOffset);
    fields.Optional("worldSpaceToUICamera", _worldSpaceToUICamera);
}

Engine::Vector2 Follow3DObject::GetTargetPosition() const {
    const Engine::Vector2 position = _targetTransform->Position() + _positionOffset;
    return _worldSpaceToUICamera ? _worldSpaceToUICamera->GetUICameraPosition(position) : position;
}

void Follow3DObject::OnLateUpdate() {
    if (!_targetTransform) return;
    const Engine::Vector2 position = Owner().Position();
    const Engine::Vector2 target = GetTargetPosition();
    // Proportional to the gap: with speed 5, base distance 1 and a frame of 0.02 seconds, 10 units
    // away gives a step of 1. The base distance must not be zero.
    const float step = _speed * Engine::Time::Delta() * Engine::Distance(position, target) / _baseDistance;
    Owner().SetPosition(Engine::MoveTowards(position, target, step));
}

}  // namespace Utils
