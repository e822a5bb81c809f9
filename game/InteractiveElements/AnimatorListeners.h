#pragma once

#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"

namespace Engine {
class Animator;
}

namespace InteractiveElements {

/// Opens and shuts with each tap, through its animator's "Open".
class Animator2StatesInteractiveElementListener : public InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override { SetActive(!_active); }
    void SetActive(bool active) override;

private:
    void OnEnable() override;
    void OnStart() override;

    Engine::Ref<Engine::Animator> _animator;
    bool _isOpenDefault = false;
    bool _hasStarted = false;
};

/// Plays its animator's state "Play" at every tap, or only at the first.
class AnimatorInteractiveElementListener : public InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    /// Only an animation that plays once leaves anything to remember.
    bool Active() const override { return _active && _playJustOnce; }
    void PlayAnimation() override;
    void SetActive(bool active) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    bool _playJustOnce = false;
};

}  // namespace InteractiveElements
