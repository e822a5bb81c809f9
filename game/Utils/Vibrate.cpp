/*
 * Shakes an object with two sine waves around the position stored on creation. Each update starts
 * from that position, so the offsets never add up.
 */
#include "game/Utils/Vibrate.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"

namespace UI::Animations {
namespace {

constexpr float SidewaysAmount = 0.5F;
constexpr double SidewaysSpeed = 0.75;

}  // namespace

void Vibrate::Describe(Engine::Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("amount", _amount);
}

void Vibrate::OnCreate() {
    _originalPosition = Owner().LocalPosition();
}

void Vibrate::OnUpdate() {
    const double phase = _speed * Engine::Time::Now();
    // By default the swing reaches 0.003 sideways and 0.006 up and down, with three sideways waves
    // to four vertical ones.
    const Engine::Vector2 swing{SidewaysAmount * static_cast<float>(std::sin(SidewaysSpeed * phase)),
                                static_cast<float>(std::sin(phase))};
    _currentPosition = _originalPosition + swing * _amount;
    Owner().SetLocalPosition(_currentPosition);
}

}  // namespace UI::Animations
