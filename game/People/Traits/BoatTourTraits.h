#pragma once

#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::BoatTour {

/// Gets seasick at one end of the boat: in the `_radius` columns of the bow, or within `_radius` of the stern.
class IGetDizzy final : public GridTrait<> {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    bool _isFront = false;
    int _radius = 1;
};

}  // namespace People::Traits::BoatTour
