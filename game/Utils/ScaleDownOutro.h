#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Signal.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace UI::Animations {

/// Shrinks its element away. Hiding it afterwards is left to whoever hears the end.
class ScaleDownOutro final : public Engine::Component {
public:
    Engine::Signal<> AnimationEnded;

    void Describe(Engine::Fields& fields) override;

    void ScaleDownAnimation();

protected:
    void OnDisable() override;

private:
    bool _independentUpdateTime = false;
    float _animDuration = 0.15F;
    Engine::Vector2 _scaleEnd{0.01F, 0.01F};

    Engine::Tween _scaleTween;
};

}  // namespace UI::Animations
