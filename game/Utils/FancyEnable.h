#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Signal.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace UI::Animations {

/// Slides its element into place and fades it in whenever it is shown.
class FancyEnable final : public Engine::Component {
public:
    /// Fires when the element has arrived.
    Engine::Signal<> AnimationEnded;

    void Describe(Engine::Fields& fields) override;

    void KillPositionTween();
    void KillCanvasTween();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _independentUpdateTime = false;
    float _animDuration = 0.15F;
    Engine::Vector2 _distance{0, 15};

    Engine::Vector2 _originalPos;
    Engine::Tween _positionTween;
    Engine::Tween _canvasTween;
};

}  // namespace UI::Animations
