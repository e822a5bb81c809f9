#pragma once

#include "engine/Graphics/SortingLayer.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A component with a place in the drawing order: by layer, then by order, then as the hierarchy lists it.
class SortedComponent : public Component {
public:
    void Describe(Fields& fields) override;

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
};

}  // namespace Engine
