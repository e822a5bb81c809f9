#pragma once

#include "game/Events/Variables.h"
#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatList.h"

namespace People::Traits {

/// Wants nobody beside it.
class WantsToBeAlone final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants somebody beside it.
class IDontWantToBeAlone final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants one passenger beside it.
class SitWithPerson final : public Wedding::PersonTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Does not want one passenger beside it.
class ICantStandPerson final : public Wedding::PersonTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no child beside it.
class DoesntLikeKidsTrait final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Events::IntVariable> _maxKidsAge;
};

/// A child who wants another child beside it.
class PreferToSitNextToKid final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Events::IntVariable> _maxKidsAge;
};

/// Wants all its things beside it. One that no longer exists is not missed.
class IPlaceMyBagNextToMe final : public MovableEntityTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants to reach every member of its gang through a chain of members who sit side by side.
class IWantToBeWithGang final : public GangTrait {
protected:
    bool IsTogether(Seat& seat, const PersonGang& gang) override;

private:
    SeatList _reached;  ///< Kept between calls, so that they allocate nothing.
};

}  // namespace People::Traits
