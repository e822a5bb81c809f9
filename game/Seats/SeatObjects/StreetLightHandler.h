#pragma once

#include <vector>

#include "engine/Scene/Component.h"

namespace Seats::SeatObjects {

class StreetLightWithMosquitos;

/// Keeps exactly one of its street lights lit.
class StreetLightHandler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// After the lights, whose first reports are not the player's doing.
    int CreationOrder() const override { return 1; }

private:
    void OnStart() override;
    void NewLightEnabled(StreetLightWithMosquitos& light);
    void NewLightDisabled(StreetLightWithMosquitos& light);

    std::vector<Engine::Ref<StreetLightWithMosquitos>> _streetLights;
};

}  // namespace Seats::SeatObjects
