#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Image;
}

namespace Bus::BusLineVisualization {

/// One piece of road on the route bar, which fills as it is travelled.
class BusRoadVisualization : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetFillAmount(float amount);

private:
    void OnCreate() override { SetFillAmount(0); }

    Engine::Ref<Engine::Image> _fillImage;
};

}  // namespace Bus::BusLineVisualization
