/*
 * Writes volumes to the mixer as decibels and reads them back as gain, keeping no copy here.
 */
#include "game/Audio/AudioSettings.h"

#include "engine/Scene/Fields.h"

namespace Settings {

using Engine::AudioMixer;

void AudioSettings::Describe(Engine::Fields& fields) {
    fields.Required("audioMixer", _audioMixer);
}

void AudioSettings::SetVolume(std::string_view parameter, float volume) {
    _audioMixer->SetFloat(parameter, AudioMixer::ToDecibels(volume));
    AudioUpdated.Fire();
}

float AudioSettings::GetVolume(std::string_view parameter) const {
    // Without a value from the mixer, the volume reads as Silence.
    return AudioMixer::ToGain(_audioMixer->GetFloat(parameter).value_or(AudioMixer::Silence));
}

}  // namespace Settings
