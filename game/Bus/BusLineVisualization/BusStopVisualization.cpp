/*
 * Draws the way to one stop: its roads fill as the marker nears, its icon pulses while it is next,
 * and arrival ends the pulse and shows the centre.
 */
#include "game/Bus/BusLineVisualization/BusStopVisualization.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/BusLineVisualization/BusRoadVisualization.h"

namespace Bus::BusLineVisualization {

void BusStopVisualization::Describe(Engine::Fields& fields) {
    fields.Required("stopCenter", _stopCenter);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Optional("punch", _punch);
    fields.Optional("duration", _duration);
    fields.Optional("delay", _delay);
}

void BusStopVisualization::OnCreate() {
    _initialScale = _backgroundImage->LocalScale();
}

void BusStopVisualization::SetPercentage(float percentage) {
    float remaining = percentage * static_cast<float>(_roads.size());
    for (const auto& road : _roads) road->SetFillAmount(Engine::Clamp01(remaining--));
}

void BusStopVisualization::ArrivedAtStop() {
    StopAllRoutines();
    _stopCenter->SetActive(true);
}

// Runs until StopAllRoutines ends it. Resetting the scale after each punch keeps small errors from
// adding up.
Engine::Routine BusStopVisualization::Blink() {
    constexpr int Vibrato = 7;
    while (true) {
        Engine::Tweens::PunchScale(*_backgroundImage, {_punch, _punch}, _duration, Vibrato);
        co_await Engine::Seconds{_duration + _delay};
        _backgroundImage->SetLocalScale(_initialScale);
    }
}

}  // namespace Bus::BusLineVisualization
