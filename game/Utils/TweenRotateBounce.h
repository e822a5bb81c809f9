#pragma once

#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace UI::Animations {

/// Rocks its object from side to side while it is shown.
class TweenRotateBounce final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Leans out from rest, then rocks on.
    void StartRotation();
    void StartRotationLoop();

protected:
    void OnEnable() override { StartRotation(); }
    void OnStart() override;
    void OnDisable() override;

private:
    float _duration = 1;
    float _angleAmount = 0;

    Engine::Tween _rotationSequence;
    Engine::Tween _initalRotation;
    float _originalEulerAngles = 0;
    float _rightRotation = 0;
    float _leftRotation = 0;
    bool _active = false;
    bool _ready = false;
};

}  // namespace UI::Animations
