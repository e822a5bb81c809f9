#pragma once

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Seats/Food.h"

class Seat;

namespace Engine {
class Template;
}
namespace People::Objects {
class MovableObject;
}

namespace Seats {

/// A dish on a table or a plate, and its picture.
class SeatFood final : public Engine::Component {
public:
    /// What one dish looks like.
    struct FoodPrefab {
        Engine::Ref<Seats::Food> Food;
        Engine::Ref<Engine::Template> Prefab;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Food> GetFood() const { return _food; }

protected:
    void OnStart() override;

private:
    Engine::Ref<Food> _food;
    std::vector<FoodPrefab> _foodPrefabs;
    Engine::Ref<Engine::SceneObject> _parent;
};

/// Makes a movable plate feed the seats around wherever it is put.
class MoveSeatFood final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    void ObjectSit(Seat& seat);
    void ObjectStandUp(Seat* seat);

    Engine::Ref<SeatFood> _food;
    Engine::Ref<People::Objects::MovableObject> _movableObject;
};

}  // namespace Seats
