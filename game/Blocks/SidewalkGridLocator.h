#pragma once

#include "engine/Scene/Asset.h"
#include "game/Blocks/GridParent.h"

namespace Blocks {

/// Points at the current stop's platform, where luggage waits to be loaded.
class SidewalkGridLocator final : public Engine::Asset {
public:
    void SetGridParent(Engine::Ref<GridParent> gridParent) { _gridParent = gridParent; }

    /// False while there is no platform yet.
    bool IsGridParentEmpty() const { return _gridParent && _gridParent->IsEmpty(); }

    void TryToPlaceObject(ObjectParent& selectedObject) const {
        if (_gridParent) _gridParent->Fill(selectedObject);
    }

private:
    Engine::Ref<GridParent> _gridParent;
};

}  // namespace Blocks
