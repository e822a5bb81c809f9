#pragma once

#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatCharacteristic.h"

namespace People::Traits::Train {

/// Wants its seat to have one characteristic, or not to have it: cold air, but mosquitoes too.
class ColdTrait final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Seats::SeatCharacteristic> _coldCharacteristic;
    bool _wantsCold = false;
};

}  // namespace People::Traits::Train
