#pragma once

#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/SeatTraits.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::CinemaTraits {

/// Has a bright screen that those behind can see.
class ILookAtThePhoneDuringTheMovie final : public Marker {};

/// Blocks the view from the seat behind.
class IWearAHat final : public Marker {};

/// Eats something that can be stolen.
class IEatPopcornTrait final : public IEatFoodOnSeatTrait {};

/// Wants no phone among the second-ring seats further forward.
class IDontWantDistractions final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;

private:
    bool _someoneLooksAtPhone = false;
};

/// Wants a seat without crumbs.
class IDontWantToSeatOnADirtySeat final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants a neighbour with one of the chosen snacks.
class IStealFoodFromThePersonAtMySide final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    bool _popcorn = false;
    bool _nachos = false;
};

/// Wants no hat in front.
class IWantToWatchTheMovie final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants its partner beside it and nobody else near either of them.
class IWantIntimacyWith final : public Wedding::PersonTrait {
public:
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override;

private:
    bool _personFound = false;
};

}  // namespace People::Traits::CinemaTraits
