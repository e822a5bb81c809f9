/*
 * Builds the bar from the line's own stops, then reads the vehicle's place each update to move the
 * marker. Round starts mark icons as reached, and a restored level marks those already behind.
 */
#include "game/Bus/BusLineVisualization/BusLineVisualization.h"

#include "engine/Scene/Fields.h"
#include "game/Bus/BusLine.h"
#include "game/Bus/BusLineVisualization/BusStopVisualization.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"

namespace Bus::BusLineVisualization {

void BusLineVisualization::Describe(Engine::Fields& fields) {
    RouteBar::Describe(fields);
    fields.Required("busLine", _busLine);
    fields.Required("roundStarted", _roundStarted);
    fields.Required("currentStop", _currentStop);
}

void BusLineVisualization::OnCreate() {
    _roundStarted->Register(this, &BusLineVisualization::DoorOpened);
    _busLine->Loaded.Register(this, &BusLineVisualization::SetLoadState);
    for (const BusStopConfig& stop : _busLine->BusStopConfig()) AddStop(stop.Distance);
    PlaceMarkerAt(0);
}

void BusLineVisualization::OnUpdate() {
    const int passed = _busLine->GetIndexOfMaxXStop();
    if (IsLastIcon(passed)) return PlaceMarkerAt(passed);
    ShowProgress(passed, _busLine->RatioBetweenStops(passed, passed + 1));
}

// The icon after the last one reached is the one pulsing, so it is stilled even when passed over:
// going from 0 to 2 stops icon 1, reaches 2 and sets 3 pulsing.
void BusLineVisualization::DoorOpened() {
    const int current = _currentStop->Value();
    if (_lastStop >= current) return;
    Icon(_lastStop + 1).SkippedStop();
    Reach(current);
    _lastStop = current;
}

void BusLineVisualization::SetLoadState() {
    ShowTravelled(_currentStop->Value());
}

}  // namespace Bus::BusLineVisualization
