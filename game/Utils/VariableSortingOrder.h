#pragma once

#include "engine/Graphics/SortingGroup.h"

namespace Utils {

/// Sorts its object by height, so that what stands lower draws in front.
class VariableSortingOrder : public Engine::Component {
public:
    void UpdateSortingLayer(Engine::SortingLayer sortingLayerId);
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    int _offset = 0;
};

}  // namespace Utils
