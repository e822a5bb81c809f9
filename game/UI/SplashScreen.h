#pragma once

#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
}

namespace UI {

/// Closes the curtain at once, and leaves for the main menu a while after the platform is ready.
class SplashScreen : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr Engine::AnimatorId OutInsta = "OutInsta";

    void OnStart() override;
    Engine::Routine GoToMainMenu();

    float _timeToMainMenu = 2.1F;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace UI
