/*
 * Plays one of two configured clips on the shared effect player: the hover clip when the pointer
 * enters an interactable button, the press clip when PlayClickSound is called.
 */
#include "game/UI/ButtonPlayClip.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "game/Audio/FXSingleton.h"

namespace UI {

void SoundEffect::Describe(Engine::Fields& fields) {
    fields.Required("audioClip", AudioClip);
    fields.Optional("basePitch", BasePitch);
    fields.Optional("pitchRange", PitchRange);
    fields.Optional("volume", Volume);
}

void ButtonPlayClip::Describe(Engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("soundEffectPress", _soundEffectPress);
    fields.Required("soundEffectHover", _soundEffectHover);
    fields.Method("PlayClickSound", this, &ButtonPlayClip::PlayClickSound);
}

void ButtonPlayClip::OnPointerEnter() {
    if (_button->IsInteractable()) PlaySoundEffect(_soundEffectHover);
}

void ButtonPlayClip::PlaySoundEffect(const SoundEffect& effect) {
    // The pitch limits lie evenly around the base: a base of 1 with a range of 0.25 passes 0.75
    // and 1.25.
    Audio::FXSingleton::Get()->PlayAudioClip(effect.AudioClip, effect.BasePitch - effect.PitchRange,
                                             effect.BasePitch + effect.PitchRange, effect.Volume);
}

}  // namespace UI
