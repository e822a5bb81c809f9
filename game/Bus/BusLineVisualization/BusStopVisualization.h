#pragma once

#include <utility>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class SceneObject;
}

namespace Bus::BusLineVisualization {

class BusRoadVisualization;

/// One stop's icon on the route bar, with the pieces of road that lead to it.
class BusStopVisualization : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetStop(std::vector<Engine::Ref<BusRoadVisualization>> roads) { _roads = std::move(roads); }
    /// Fills the roads one after another, from none at 0 to all at 1.
    void SetPercentage(float percentage);

    void ArrivedAtStop();
    void SkippedStop() { StopAllRoutines(); }
    void SetNextStop() { StartRoutine(Blink()); }

private:
    void OnCreate() override;
    Engine::Routine Blink();

    Engine::Ref<Engine::SceneObject> _stopCenter;
    Engine::Ref<Engine::SceneObject> _backgroundImage;
    float _punch = 1.4F;
    float _duration = 0.2F;
    float _delay = 0.2F;
    std::vector<Engine::Ref<BusRoadVisualization>> _roads;
    Engine::Vector2 _initialScale;
};

}  // namespace Bus::BusLineVisualization
