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

    /// In the first free place. Luggage that the player has strewn about moves up if that is what it takes.
    void TryToPlaceObject(ObjectParent& selectedObject) const;

private:
    Engine::Ref<GridParent> _gridParent;
};

}  // namespace Blocks
