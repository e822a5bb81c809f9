#pragma once

#include "engine/Scene/SceneObject.h"

namespace Engine {
class CanvasGroup;
}

namespace Utils {

/// Waits out the first frames of the run, which are too uneven to animate in.
Engine::Routine SkipStartUpFrames();

/// Grows and fades a logo in, holds it, and fades it out.
class SplashLogo : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    Engine::Routine Show();
    Engine::Routine Fade(float from, float to, float duration);

    Engine::Ref<Engine::SceneObject> _transform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _timeDelay = 0.1F;
    float _timeToAppear = 0.5F;
    float _timeToDisappear = 0.5F;
    float _timeOnScreen = 1;
    float _originalScale = 0.5F;
};

}  // namespace Utils
