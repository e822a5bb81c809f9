/*
 * Keeps the icons in route order, each holding the roads before it, so progress from one icon is
 * drawn on the next one's roads. A derived bar must add its stops before it uses their indices.
 */
#include "game/Bus/BusLineVisualization/RouteBar.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/BusLineVisualization/BusRoadVisualization.h"
#include "game/Bus/BusLineVisualization/BusStopVisualization.h"

namespace Bus::BusLineVisualization {

void RouteBar::Describe(Engine::Fields& fields) {
    fields.Required("busPosition", _busPosition);
    fields.Required("stop", _stop);
    fields.Required("road", _road);
    fields.Required("parent", _parent);
}

void RouteBar::AddStop(int roads) {
    std::vector<Engine::Ref<BusRoadVisualization>> pieces;
    // The roads are created before their icon, so that they come ahead of it under the parent.
    for (int i = 0; i < roads; ++i) {
        pieces.emplace_back(_road->Instantiate(_parent.Get()).GetComponent<BusRoadVisualization>());
    }
    _busStops.emplace_back(_stop->Instantiate(_parent.Get()).GetComponent<BusStopVisualization>());
    _busStops.back()->SetStop(std::move(pieces));
}

BusStopVisualization& RouteBar::Icon(int index) const {
    return *_busStops.at(static_cast<std::size_t>(index));
}

void RouteBar::PlaceMarkerAt(int index) {
    _busPosition->SetPosition(Icon(index).Owner().Position());
}

// There must be a next icon, since Icon is range-checked. The marker's fraction is clamped here,
// the roads' in SetPercentage.
void RouteBar::ShowProgress(int from, float fraction) {
    BusStopVisualization& next = Icon(from + 1);
    _busPosition->SetPosition(
        Engine::Lerp(Icon(from).Owner().Position(), next.Owner().Position(), Engine::Clamp01(fraction)));
    next.SetPercentage(fraction);
}

// The pulse started here lasts until the next icon is itself reached or skipped.
void RouteBar::Reach(int index) {
    Icon(index).ArrivedAtStop();
    if (!IsLastIcon(index)) Icon(index + 1).SetNextStop();
}

void RouteBar::ShowTravelled(int end) {
    for (int index = 0; index < end; ++index) {
        Icon(index).SetPercentage(1);
        Icon(index).ArrivedAtStop();
    }
}

}  // namespace Bus::BusLineVisualization
