#pragma once

#include "game/People/MovableEntity.h"

namespace People {
class Person;
}

namespace People::Objects {

/// A plain item that takes up a seat: a bag, a plate.
class MovableObject final : public MovableEntity {
public:
    Engine::Signal<Seat&> ObjectSit;
    /// With the seat it leaves, or none if it had none.
    Engine::Signal<Seat*> ObjectStandUp;

    void Describe(Engine::Fields& fields) override;

    /// The passenger it belongs to, or none. (`Owner` is the scene object, as for any component.)
    Person* GetOwner() const { return _owner.Get(); }
    Engine::PooledString GetName() const override;

    void Sit(Seat& seat) override;
    void LeaveSeat() override;
    void MoveTo(Engine::Vector2 position) override;
    void GoDown() override;

protected:
    void Standing() override { PressTween(); }
    Engine::Vector2 AdjustPosition(const Seat& seat, Engine::Vector2 position) const override;

private:
    Engine::Ref<Person> _owner;
    Engine::Vector2 _offset;
};

}  // namespace People::Objects
