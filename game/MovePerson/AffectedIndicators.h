#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/Pool.h"

namespace People {
class MovableEntity;
class TraitableEntity;
}  // namespace People

namespace MovePerson {

/// Marks whoever the entity under the pointer cares about, as wanted near or as wanted away.
class AffectedIndicators {
public:
    /// None takes all marks away.
    void Update(People::MovableEntity* movableEntity);
    void Clear();

private:
    struct Mark {
        Engine::Ref<People::MovableEntity> entity;
        bool positive = true;

        bool operator==(const Mark&) const = default;
    };
    using Marks = Engine::PooledVector<Mark>;

    void UpdateForPassenger(const People::TraitableEntity& person);
    void UpdateForOwner(People::MovableEntity& owner);
    void Replace(Marks marks);

    static bool Contains(const Marks& marks, const People::MovableEntity* entity);
    /// An entity that is named twice keeps its first sign.
    static void Add(Marks& marks, People::MovableEntity* entity, bool positive = true);
    static void AddNamedPeople(const People::TraitableEntity& person, Marks& newEntities);
    template <class T>
    static void ShowAffected(const People::TraitableEntity& person, Marks& newEntities);
    /// False when the passenger has the trait but no gang.
    template <class T>
    static bool AddGang(const People::TraitableEntity& person, Marks& newEntities);

    Marks _marks;
};

}  // namespace MovePerson
