#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace UI::Animations {

/// Makes its object tremble, like something that stands on a running engine.
class Vibrate final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _speed = 33;
    float _amount = 0.006F;

    Engine::Vector2 _originalPosition;
    Engine::Vector2 _currentPosition;
};

}  // namespace UI::Animations
