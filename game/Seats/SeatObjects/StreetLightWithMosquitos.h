#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "game/Seats/SeatList.h"

namespace InteractiveElements {
class ActivateObjectInteractiveElementListener;
}
namespace Seats {
class SeatCharacteristic;
class SeatUpdater;
}  // namespace Seats

namespace Seats::SeatObjects {

/// A lamp that draws mosquitoes to the seats below it while it is lit.
class StreetLightWithMosquitos : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsDisabled() const;
    void EnableLight();
    void DisableLight();
    /// Puts mosquitoes on the seats or clears them away, as the lamp is lit or not, and scores the seats again.
    void UpdateMosquitoes();

    Engine::Signal<StreetLightWithMosquitos&> NewLightEnabled;
    Engine::Signal<StreetLightWithMosquitos&> NewLightDisabled;

private:
    void OnStart() override;
    void StateChanged(bool lit);

    Engine::Ref<InteractiveElements::ActivateObjectInteractiveElementListener> _activateObject;
    Engine::Ref<SeatCharacteristic> _mosquitoCharacteristic;
    SeatList _seats;
    Engine::Ref<SeatUpdater> _seatUpdater;
    bool _hasMosquitoes = false;
};

}  // namespace Seats::SeatObjects
