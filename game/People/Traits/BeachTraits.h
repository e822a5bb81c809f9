#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatCharacteristic.h"

namespace People::Traits::Beach {

/// Wears sun cream, and shares it.
class IHaveSunScreen final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Actions::PersonAction> _hasSunscreen;
};

/// Wants shade or sun cream, which it borrows from a neighbour.
class IGetSunburn final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Actions::PersonAction> _hasSunscreen;
    Engine::Ref<Seats::SeatCharacteristic> _shadeSeatCharacteristic;
};

/// Wants no shade.
class IWantToBeAtTheSun final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Seats::SeatCharacteristic> _shadeSeatCharacteristic;
};

}  // namespace People::Traits::Beach
