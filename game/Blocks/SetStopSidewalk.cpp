/*
 * Wires a stop's two events to a grid: EnableBusStop stores the grid in the shared locator, and
 * CheckOnLoad runs the grid's CheckItems.
 */
#include "game/Blocks/SetStopSidewalk.h"

#include "engine/Scene/Fields.h"

namespace Blocks {

void SetStopSidewalk::Describe(Engine::Fields& fields) {
    fields.Required("busStop", _busStop);
    fields.Required("gridParent", _gridParent);
    fields.Required("sidewalkGridLocator", _sidewalkGridLocator);
}

void SetStopSidewalk::OnCreate() {
    _busStop->EnableBusStop.Register(this, &SetStopSidewalk::SetStop);
    _busStop->CheckOnLoad.Register(this, &SetStopSidewalk::CheckItems);
}

}  // namespace Blocks
