#pragma once

#include "game/People/Traits/TraitBases.h"

namespace People::Traits::Museum {

/// Wants a guest of honour beside it.
class IWantToBeNearImportantChair final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants nothing of one shape beside it.
class IDontWantThisObjectNextToMeMuseum final : public Wedding::FamilyTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants someone from one place beside it.
class IWantToBeNextFromPlace final : public Wedding::FamilyTrait {
public:
    void UpdateTrait(Seat& seat) override;
    std::string GetLocalizedText() const override { return GetTextAbout(_locKeyPlace); }

private:
    std::string _locKeyPlace;
};

}  // namespace People::Traits::Museum
