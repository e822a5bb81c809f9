#include "game/Seats/SeatObjects/StreetLightHandler.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Scene/Fields.h"
#include "game/Seats/SeatObjects/StreetLightWithMosquitos.h"

namespace Seats::SeatObjects {

namespace {

/// How often to draw for a lamp other than the one just switched off.
constexpr int MaxDraws = 6;

}  // namespace

void StreetLightHandler::Describe(Engine::Fields& fields) {
    fields.Required("streetLights", _streetLights);
}

void StreetLightHandler::OnStart() {
    for (const auto& light : _streetLights) {
        light->NewLightEnabled.Register(this, &StreetLightHandler::NewLightEnabled);
        light->NewLightDisabled.Register(this, &StreetLightHandler::NewLightDisabled);
    }
}

void StreetLightHandler::NewLightEnabled(StreetLightWithMosquitos& light) {
    for (const auto& other : _streetLights) {
        if (other != &light) other->DisableLight();
    }
    // A lamp going out also clears the seats that it shares with this one.
    light.UpdateMosquitoes();
}

void StreetLightHandler::NewLightDisabled(StreetLightWithMosquitos& light) {
    if (!std::ranges::all_of(_streetLights, [](const auto& other) { return other->IsDisabled(); })) return;
    auto next = Engine::Random::Pick(_streetLights);
    for (int draws = 1; draws < MaxDraws && next == &light; ++draws) next = Engine::Random::Pick(_streetLights);
    next->EnableLight();
}

}  // namespace Seats::SeatObjects
