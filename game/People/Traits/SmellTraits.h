#pragma once

#include "game/People/Traits/TraitBases.h"

namespace People {
class Person;
}

namespace People::Traits {

/// Smells of something fishy.
class SmellsBad final : public Marker {};

/// Wears too much scent.
class SmellsLIkeCologne final : public Marker {};

/// Smells of smoke.
class SmellsLikeSmoke final : public Marker {};

/// Cannot smell anything.
class HasACold final : public Marker {};

/// Wants none of the chosen smells nearby.
class DoesntLikeSmells final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    bool Smells(const Person& person) const;

    bool _badSmells = true;
    bool _cologneSmell = true;
    bool _smokeSmell = true;
    bool _nachosSmell = false;
    bool _someoneSmells = false;
};

}  // namespace People::Traits
