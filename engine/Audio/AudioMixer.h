#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {

/// Named volumes in decibels, which its groups apply to the sources routed through them.
class AudioMixer final : public Asset {
public:
    /// At or below this nothing is heard.
    static constexpr float Silence = -80;

    static float ToDecibels(float gain);
    static float ToGain(float decibels);

    void Describe(Fields& fields) override;

    /// Does nothing when the mixer has no such parameter.
    void SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::vector<std::pair<std::string, float>> _parameters;
};

/// One channel of a mixer, which may feed another.
class AudioMixerGroup final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The factor by which it and the groups it feeds scale a sound.
    float Gain() const;

private:
    Ref<AudioMixer> _mixer;
    std::string _volumeParameter;
    Ref<AudioMixerGroup> _output;
};

}  // namespace Engine
