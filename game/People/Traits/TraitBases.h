#pragma once

#include "game/People/Traits/Trait.h"

namespace People {
class MovableEntity;
class PersonGang;
class PersonShape;
}  // namespace People

namespace People::Traits {

/// Has no rule and scores 0: it is there for other traits to find.
class Marker : public Trait {
public:
    void UpdateTrait(Seat& /*seat*/) override {}
};

/// A marker that is always met.
class ContentMarker : public Trait {
public:
    void UpdateTrait(Seat& /*seat*/) override { ScoreIf(true); }
};

/// Is about the seat alone.
class SeatTrait : public Marker {};

/// Is about a list of items, `TraitExtra::MovableEntities`.
class MovableEntityTrait : public Marker {};

namespace PositionTraits {

/// Is about a number, `TraitExtra::Number`.
class NumberTrait : public Marker {};

}  // namespace PositionTraits

namespace Wedding {

/// Is about one other entity, `TraitExtra::Person`.
class PersonTrait : public Marker {
protected:
    /// That entity; none, with an error logged, when there is none or it has been destroyed.
    MovableEntity* RequireOther(const Seat& seat) const;
    void ReportNobodyAssigned(const Seat& seat) const;
};

/// Is about a group, `TraitExtra::Shape`.
class FamilyTrait : public Marker {
protected:
    /// That group; none, with an error logged, when there is none.
    const PersonShape* RequireShape(const Seat& seat) const;
};

/// Is about a dish, `TraitExtra::Food`.
class FoodTrait : public Marker {};

}  // namespace Wedding

/// Wants its whole gang close, and does not complain while a member still waits outside.
class GangTrait : public Wedding::FamilyTrait {
public:
    void UpdateTrait(Seat& seat) final;
    bool CanComplain() const final { return _allSeated && Trait::CanComplain(); }

protected:
    virtual bool IsTogether(Seat& seat, const PersonGang& gang) = 0;

private:
    bool _allSeated = false;
};

}  // namespace People::Traits
