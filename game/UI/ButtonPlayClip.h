#pragma once

#include "engine/Scene/Component.h"
#include "engine/Widgets/PointerListener.h"

namespace Engine {
class AudioClip;
class Button;
}  // namespace Engine

namespace UI {

/// A clip, and how to play it.
struct SoundEffect {
    Engine::Ref<Engine::AudioClip> AudioClip;
    float BasePitch = 1;
    float PitchRange = 0;
    float Volume = 1;

    void Describe(Engine::Fields& fields);
};

/// A button's sounds, on the shared effect player. Content decides what calls `PlayClickSound`.
class ButtonPlayClip : public Engine::Component, public Engine::PointerListener {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPointerEnter() override;
    void PlayClickSound() { PlaySoundEffect(_soundEffectPress); }

private:
    static void PlaySoundEffect(const SoundEffect& effect);

    Engine::Ref<Engine::Button> _button;
    SoundEffect _soundEffectPress;
    SoundEffect _soundEffectHover;
};

}  // namespace UI
