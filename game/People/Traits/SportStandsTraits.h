#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/SeatTraits.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::SportStands {

/// Wants no rival beside it, and none singing a little further off. Each team is an asset of its own.
class IAmAFan final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override;

private:
    Engine::Ref<Actions::PersonAction> _singAction;
    bool _otherFanNextToMe = false;
    bool _otherFanSingingClose = false;
};

/// Sings when a singer of the same team is beside it.
class IAmAFanSing final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Actions::PersonAction> _singAction;
};

/// Eats something that smells and can be stolen.
class IEatNachos final : public IEatFoodOnSeatTrait {};

/// Holds one piece of a banner, and wants the adjoining pieces to its left and right. Each piece is an asset of its
/// own.
class IHaveABannerPiece final : public GridTrait<> {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override;

private:
    bool HoldsPiece(SeatSpan cell, int index);

    int _index = 0;
    int _maxIndex = 3;
    bool _someoneMissing = false;
};

/// Wants no banner in front and, when seated, nobody standing there.
class IWantToSeeTheGame final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::SportStands
