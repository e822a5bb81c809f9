#pragma once

#include "game/Bus/BusLineVisualization/RouteBar.h"

namespace Bus {
class BusLine;
}
namespace Events {
class BaseEvent;
class IntVariable;
}  // namespace Events

namespace Bus::BusLineVisualization {

/// The route bar of a line of stops, whose marker follows the vehicle.
class BusLineVisualization : public RouteBar {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void DoorOpened();
    void SetLoadState();

    Engine::Ref<BusLine> _busLine;
    Engine::Ref<Events::BaseEvent> _roundStarted;
    Engine::Ref<Events::IntVariable> _currentStop;
    /// The last stop shown as reached.
    int _lastStop = -1;
};

}  // namespace Bus::BusLineVisualization
