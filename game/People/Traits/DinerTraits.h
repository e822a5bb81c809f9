#pragma once

#include "game/People/Traits/TraitBases.h"

namespace People::Traits::Diner {

/// Wants any food.
class IWantSomethingToEat final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no food.
class IWantNothingToEat final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::Diner
