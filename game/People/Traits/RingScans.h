#pragma once

#include <algorithm>

#include "game/People/Person.h"
#include "game/Seats/Seat.h"

/// The questions that rules ask about the seats around them. An "entity" is an occupant with traits; a "person"
/// is an entity that is not an object.
namespace People::Traits {

/// The seats to scan: one ring, a cell of the grid, or two rings one after the other.
class Rings {
public:
    Rings(const SeatList& ring) : _first(ring) {}
    Rings(SeatSpan first, SeatSpan second = {}) : _first(first), _second(second) {}

    /// The first seat that passes the test, or none.
    template <class Test>
    Seat* Find(Test test) const {
        for (const SeatSpan ring : {_first, _second}) {
            for (const Engine::Ref<Seat>& seat : ring) {
                if (seat && test(*seat)) return seat.Get();
            }
        }
        return nullptr;
    }

private:
    SeatSpan _first;
    SeatSpan _second;
};

/// The first two rings: as far as sounds and smells carry.
inline Rings Nearby(const Seat& seat) {
    return {seat.GetTier1Seats(), seat.GetTier2Seats()};
}

template <class Test>
bool AnySeat(Rings rings, Test test) {
    return rings.Find(test) != nullptr;
}

template <class Test>
bool AnyPerson(Rings rings, Test test) {
    return AnySeat(rings, [&test](const Seat& seat) { return seat.GetPerson() && test(*seat.GetPerson()); });
}

template <class Test>
bool AnyEntity(Rings rings, Test test) {
    return AnySeat(rings,
                   [&test](const Seat& seat) { return seat.GetTraitableEntity() && test(*seat.GetTraitableEntity()); });
}

inline bool AnyOccupant(Rings rings) {
    return AnySeat(rings, [](const Seat& seat) { return seat.IsFilled(); });
}

inline bool AnyPerson(Rings rings) {
    return AnyPerson(rings, [](const Person&) { return true; });
}

inline bool AnyEntity(Rings rings) {
    return AnyEntity(rings, [](const TraitableEntity&) { return true; });
}

/// Some person has a trait of one of these classes.
template <class... Classes>
bool AnyPersonWith(Rings rings) {
    return AnyPerson(rings, [](const Person& person) { return (person.HasTrait<Classes>() || ...); });
}

template <class Class>
bool AnyEntityWith(Rings rings) {
    return AnyEntity(rings, [](const TraitableEntity& entity) { return entity.HasTrait<Class>(); });
}

/// Some entity has this very asset.
inline bool AnyEntityWith(Rings rings, const Trait& asset) {
    return AnyEntity(rings, [&asset](const TraitableEntity& entity) { return entity.HasTrait(asset); });
}

/// Some person is doing one of these things.
template <class... PersonActions>
bool AnyPersonDoing(Rings rings, const PersonActions&... actions) {
    return AnyPerson(rings, [&](const Person& person) { return (person.HasAction(actions) || ...); });
}

/// The entity is in one of the seats. None is in no seat, not even an empty one.
inline bool Holds(Rings rings, const MovableEntity* entity) {
    return entity && AnySeat(rings, [entity](const Seat& seat) { return seat.GetEntity() == entity; });
}

}  // namespace People::Traits
