/*
 * Declares the layer and order of a sorted component as optional fields.
 */
#include "engine/Graphics/SortedComponent.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void SortedComponent::Describe(Fields& fields) {
    fields.Optional("sortingLayer", _sortingLayer);
    fields.Optional("sortingOrder", _sortingOrder);
}

}  // namespace Engine
