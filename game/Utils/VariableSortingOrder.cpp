/*
 * Derives the drawing order from the object's height again on every update.
 */
#include "game/Utils/VariableSortingOrder.h"

#include "engine/Scene/Fields.h"

namespace Utils {
namespace {

constexpr float OrdersPerUnit = 100;

}  // namespace

void VariableSortingOrder::Describe(Engine::Fields& fields) {
    fields.Required("sortingGroup", _sortingGroup);
    fields.Optional("offset", _offset);
}

void VariableSortingOrder::UpdateSortingLayer(Engine::SortingLayer sortingLayerId) {
    _sortingGroup->SetSortingLayer(sortingLayerId);
}

void VariableSortingOrder::OnUpdate() {
    // With no offset, y 1.25 gives -125 and y -0.5 gives 50. The cast drops fractions, so tiny
    // height differences can tie.
    _sortingGroup->SetSortingOrder(_offset - static_cast<int>(Owner().Position().y * OrdersPerUnit));
}

}  // namespace Utils
