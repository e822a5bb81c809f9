/*
 * Names the fields that make up a stop's entry in the line: the stop, the stretch before it and
 * the tiles fixed there.
 */
#include "game/Bus/BusStopConfig.h"

#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"

namespace Bus {

void CustomBackground::Describe(Engine::Fields& fields) {
    fields.Required("position", Position);
    fields.Required("prefab", Prefab);
}

void BusStopConfig::Describe(Engine::Fields& fields) {
    fields.Required("busStop", BusStop);
    fields.Optional("distance", Distance);
    fields.Optional("customBackgrounds", CustomBackgrounds);
}

}  // namespace Bus
