#pragma once

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace UI::Animations {

/// Sways its object about its resting place and angle, for as long as it exists.
class Oscillate final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartOscillation();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartSwaying();
    void StartTurning();

    Engine::Vector2 _oscillation;
    float _rotationAmount = 0;
    float _oscillationDuration = 1;
    float _rotationDuration = 1;

    Engine::Vector2 _originalPosition;
    float _originalRotation = 0;
    Engine::Tween _oscillationSequence;
    Engine::Tween _rotationSequence;
};

}  // namespace UI::Animations
