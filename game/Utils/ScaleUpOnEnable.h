#pragma once

#include "engine/Core/Signal.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace UI::Animations {

/// Pops its element up whenever it is shown.
class ScaleUpOnEnable final : public Engine::Component {
public:
    /// Fires when the element has its full size, unless it was hidden first.
    Engine::Signal<> AnimationEnded;

    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _independentUpdateTime = false;
    float _animDuration = 0.15F;
    float _originalScale = 0.1F;

    Engine::Tween _scaleTween;
    Engine::Tween _canvasTween;
};

}  // namespace UI::Animations
