#pragma once

#include "game/Events/Variables.h"
#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/NoiseTraits.h"
#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatCharacteristic.h"

namespace People::Traits::Airport {

/// Wants to sit until its flight is next, and then to stand in the line with no gap behind it.
class FlightNumberTrait final : public GridTrait<> {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override;

private:
    bool LeavesAGap(const Seat& seat) const;

    Engine::Ref<Events::IntVariable> _currentStop;
    bool _isInLine = false;
    bool _shouldBeSitted = false;
};

/// Wants enough noise to stay awake.
class IDontWantToFellAsleep final : public SleeperTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no neighbour with the trait of peeking.
class IDontWantToHaveMyPhoneLookedAt final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Trait> _trait;
};

/// Wants a neighbour who is watching a show.
class IWatchAShowOnOtherPeoplePhone final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Trait> _iWatchAShowOnMyPhone;
};

/// Wants a seat with a charger.
class IWantToChargeMyPhone final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Seats::SeatCharacteristic> _seatCharacteristic;
};

/// Wants a seat in the column next to the gate.
class IWantToSeatNearTheGate final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    int _column = 1;
};

}  // namespace People::Traits::Airport
