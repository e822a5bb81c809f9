#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatType.h"

namespace People::Traits {

/// Wants a window seat, or with `_prefersWindow` off, any other.
class PrefersWindow final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    bool _prefersWindow = true;
};

/// Wants an aisle seat, and says so differently when left standing.
class PrefersHallway final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override;

private:
    bool _isStanding = false;
};

/// Wants to sit, or with `_prefersToSit` off, to stand.
class PrefersToSit final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    bool _prefersToSit = true;
};

/// Wants a seat that faces right, the way every vehicle travels.
class PrefersToSitInTheDirectionOfTheBus final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants one kind of place.
class IWantToBeAtSeatType final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Seats::SeatType> _seatType;
};

/// Wants a special seat. Other rules take whoever has it for a guest of honour, or a musician.
class IWantToBeOnASpecialChair final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants any seat but a special one.
class IDontWantToBeOnASpecialChair final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Is content anywhere, and leaves crumbs behind.
class IEatFoodOnSeatTrait : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Actions::PersonAction> _dirtySeatOnGoDownAction;
};

}  // namespace People::Traits
