#pragma once

#include <vector>

#include "game/Bus/BusStop.h"

namespace Engine {
class Fields;
class Template;
}  // namespace Engine

namespace Bus {

/// A street tile fixed at one position of a stretch, counted from the previous stop.
struct CustomBackground {
    int Position = 0;
    Engine::Ref<Engine::Template> Prefab;

    void Describe(Engine::Fields& fields);
};

/// A stop, and the stretch of street that leads to it.
struct BusStopConfig {
    Engine::Ref<Bus::BusStop> BusStop;
    /// How many tiles lie between the previous stop and this one.
    int Distance = 1;
    std::vector<CustomBackground> CustomBackgrounds;

    void Describe(Engine::Fields& fields);
};

}  // namespace Bus
