#pragma once

#include "engine/Scene/Asset.h"
#include "engine/Scene/Layer.h"

namespace MovePerson {

/// A way of turning the player's pointing into moves.
class SelectMode : public Engine::Asset {
public:
    virtual void UpdateMode() = 0;
    /// Lets go of whatever the mode holds.
    virtual void UnSelectMode() = 0;
    virtual void BusStarted() { _busRunning = true; }
    virtual void BusStopped() { _busRunning = false; }

protected:
    Engine::LayerMask _personLayerMask;
    /// From a stop's completion until the next round starts; nothing can be picked up meanwhile.
    bool _busRunning = false;
};

}  // namespace MovePerson
