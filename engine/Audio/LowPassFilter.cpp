#include "engine/Audio/LowPassFilter.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void LowPassFilter::Describe(Fields& fields) {
    fields.Optional("cutoffFrequency", _cutoffFrequency);
}

float LowPassFilter::TrebleGain() const {
    // Twelve decibels for each octave between the cut-off and the treble.
    const float ratio = Clamp01(_cutoffFrequency / OpenFrequency);
    return ratio * ratio;
}

}  // namespace Engine
