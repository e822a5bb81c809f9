#pragma once

#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {
class SceneObject;
class Template;
}  // namespace Engine

namespace Bus::BusLineVisualization {

class BusStopVisualization;

/// A row of stop icons joined by roads, and the marker that moves along it.
class RouteBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    /// Appends this many pieces of road and then an icon.
    void AddStop(int roads);
    BusStopVisualization& Icon(int index) const;
    bool IsLastIcon(int index) const { return index + 1 >= static_cast<int>(_busStops.size()); }

    void PlaceMarkerAt(int index);
    /// Moves the marker this far from an icon towards the next, and fills the road behind it.
    void ShowProgress(int from, float fraction);
    /// Shows the icon as reached, and sets the next one pulsing.
    void Reach(int index);
    /// Shows the icons before `end` as reached, with their roads filled.
    void ShowTravelled(int end);

private:
    Engine::Ref<Engine::SceneObject> _busPosition;
    Engine::Ref<Engine::Template> _stop;
    Engine::Ref<Engine::Template> _road;
    Engine::Ref<Engine::SceneObject> _parent;
    std::vector<Engine::Ref<BusStopVisualization>> _busStops;
};

}  // namespace Bus::BusLineVisualization
