#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Muffles every audio source of its object.
class LowPassFilter final : public Component {
public:
    /// A cut-off from here up leaves the sound as it is.
    static constexpr float OpenFrequency = 5000;

    void Describe(Fields& fields) override;

    /// In hertz.
    float CutoffFrequency() const { return _cutoffFrequency; }
    void SetCutoffFrequency(float hertz) { _cutoffFrequency = hertz; }
    /// The factor that is left of the treble.
    float TrebleGain() const;

private:
    float _cutoffFrequency = OpenFrequency;
};

}  // namespace Engine
