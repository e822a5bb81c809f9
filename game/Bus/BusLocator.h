#pragma once

#include "engine/Scene/Asset.h"
#include "game/Bus/BusEngine.h"

namespace Bus {

/// Holds the engine of the level being played.
class BusLocator : public Engine::Asset {
public:
    Engine::Ref<Bus::BusEngine> BusEngine() const { return _busEngine; }
    void SetBusEngine(Bus::BusEngine& engine) { _busEngine = engine; }

private:
    Engine::Ref<Bus::BusEngine> _busEngine;
};

}  // namespace Bus
