#pragma once

#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatList.h"

namespace People::Traits::Wedding {

/// Says which family, or which place, the passenger belongs to.
class IBelongToFamily final : public FamilyTrait {
public:
    void UpdateTrait(Seat& seat) override;
    /// Whether a person in one of the seats, other than `me`, belongs to the family.
    static bool AnyMember(SeatSpan seats, const PersonShape* family, const TraitableEntity& me);
};

/// Wants a member of one family at its table.
class IWantToBeWithFamily final : public FamilyTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants nobody with one family's trait at its table.
class ICantStandFamily final : public FamilyTrait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Trait> _trait;
};

/// Wants a guest of honour at its table.
class IWantToBeNearTheSpecialSeat final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants one dish, and complains about the one it got instead.
class IWantToEat final : public FoodTrait {
public:
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override;

private:
    bool _hasFood = false;
    std::string _locKeyFood;
};

/// Wants anything but one dish.
class IDontWantToEat final : public FoodTrait {
public:
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override { return GetTextAbout(_locKeyFood); }

private:
    std::string _locKeyFood;
};

}  // namespace People::Traits::Wedding
