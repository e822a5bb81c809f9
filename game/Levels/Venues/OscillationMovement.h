/*
 * Declares a component that sways its object around its first pose by a sine of the time.
 */
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Beach {

/// Bobs and rocks its object, like something afloat.
class OscillationMovement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    float Wave(float speed) const;

    float _positionAmount = 0.1F;
    float _positionSpeed = 1;
    float _rotationAmount = 1;
    float _rotationSpeed = 1;
    // Different offsets keep objects with equal speeds from moving in step.
    float _timeOffset = 0;
    Engine::Vector2 _originalPosition;
    float _originalRotation = 0;
};

}  // namespace Beach
