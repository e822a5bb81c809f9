/*
 * Passes a fill amount on to the road's image; a road starts at 0, and its icon hands it 0 to 1.
 */
#include "game/Bus/BusLineVisualization/BusRoadVisualization.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Image.h"

namespace Bus::BusLineVisualization {

void BusRoadVisualization::Describe(Engine::Fields& fields) {
    fields.Required("fillImage", _fillImage);
}

void BusRoadVisualization::SetFillAmount(float amount) {
    _fillImage->SetFillAmount(amount);
}

}  // namespace Bus::BusLineVisualization
