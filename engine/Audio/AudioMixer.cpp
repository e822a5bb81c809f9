/*
 * Converts between gain and decibels, and finds a group's gain by multiplying along its chain of
 * outputs. The volumes are looked up at each call, so a change through `SetFloat` reaches sounds
 * already playing.
 */
#include "engine/Audio/AudioMixer.h"

#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

constexpr float DecibelsPerTenfold = 20;

}  // namespace

float AudioMixer::ToDecibels(float gain) {
    // A gain of 0.1 gives -20. One of 0.00001 would give -100 and is raised to -80; 0 has no
    // logarithm and is caught first.
    return gain > 0 ? std::max(DecibelsPerTenfold * std::log10(gain), Silence) : Silence;
}

float AudioMixer::ToGain(float decibels) {
    // -80 gives exactly 0, not the 0.0001 of the formula.
    return decibels > Silence ? std::pow(10.0F, decibels / DecibelsPerTenfold) : 0;
}

void AudioMixer::Describe(Fields& fields) {
    fields.Required("parameters", _parameters);
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (auto& [name, value] : _parameters) {
        if (name == parameter) value = decibels;
    }
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const auto& [name, value] : _parameters) {
        if (name == parameter) return value;
    }
    return std::nullopt;
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Required("mixer", _mixer);
    fields.Required("volumeParameter", _volumeParameter);
    fields.Optional("output", _output);
}

float AudioMixerGroup::Gain() const {
    // A parameter the mixer lacks counts as 0 decibels, a gain of 1.
    const float own = AudioMixer::ToGain(_mixer->GetFloat(_volumeParameter).value_or(0));
    // Two groups at -20 decibels each give 0.1 * 0.1 = 0.01. The outputs must not form a ring, or
    // this would never return.
    return _output ? own * _output->Gain() : own;
}

}  // namespace Engine
