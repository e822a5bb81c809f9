#pragma once

#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::PositionTraits {

/// Wants one column, counted from 1 at the left.
class IWantToBeAtColumn final : public GridTrait<NumberTrait> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants one row, counted from 1 at the front.
class IWantToBeAtRow final : public GridTrait<NumberTrait> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants the first column.
class IWantToBeAtTheLeftColumn final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants the last column.
class IWantToBeAtTheRightColumn final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants one of the `_radius` front rows.
class IWantToBeAtTheFirstRows final : public GridTrait<> {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    int _radius = 1;
};

/// Wants to stand within `_radius` of the back row, and never complains from a seat.
class IWantToBeAtTheLastRow final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    bool CanComplain() const override { return _canComplain && Trait::CanComplain(); }

private:
    int _radius = 1;
    bool _canComplain = true;
};

/// Wants to be within the two radii of the middle of the grid.
class IWantToBeAtTheCenter final : public GridTrait<> {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    int _rowRadius = 2;
    int _columnRadius = 2;
};

/// Wants the place in front taken.
class IWantToHaveSomeoneInFront final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants the place behind free.
class IDontWantToHaveAnyoneBehind final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::PositionTraits
