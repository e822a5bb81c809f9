#pragma once

#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::Photo {

/// Wants one passenger right behind it.
class IWantToBeInFrontOf final : public GridTrait<Wedding::PersonTrait> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants the place in front free.
class IDontWantToHaveAnyoneInFront final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::Photo
