#pragma once

#include "game/People/Traits/TraitBases.h"

namespace People::Traits::SpeedDating {

/// An interest or a habit; other traits look for the asset itself.
class IHaveThis final : public ContentMarker {};

/// Judges whoever is beside it by one interest, and has other words for an empty chair.
class DateTrait : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    std::string GetLocalizedText() const override;

protected:
    bool DateHasIt(const Seat& seat);

private:
    Engine::Ref<Trait> _trait;
    bool _isThereSomeone = false;
};

/// Wants a date with the interest.
class IWantThis final : public DateTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no date with the interest.
class IDontWantThis final : public DateTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::SpeedDating
