/*
 * Shows the picture of a dish and lets a movable plate feed the seats around it. SeatFood
 * instantiates the template that matches its dish; MoveSeatFood follows the plate's signals,
 * giving that dish to the seat it lands on and taking it back when it leaves.
 */
#include "game/Seats/SeatFood.h"

#include "engine/Core/Log.h"
#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"
#include "game/People/MovableObject.h"
#include "game/Seats/Seat.h"

namespace Seats {

void SeatFood::FoodPrefab::Describe(Engine::Fields& fields) {
    fields.Required("food", Food);
    fields.Required("prefab", Prefab);
}

void SeatFood::Describe(Engine::Fields& fields) {
    fields.Required("food", _food);
    fields.Required("foodPrefabs", _foodPrefabs);
    fields.Required("parent", _parent);
}

void SeatFood::OnStart() {
    if (!_food) return;
    for (const FoodPrefab& look : _foodPrefabs) {
        // The first entry for the dish wins. Reaching the end of the list means none matched,
        // which is logged.
        if (look.Food != _food) continue;
        look.Prefab->Instantiate(_parent.Get());
        return;
    }
    Engine::Log::Error("'{0}' has no picture of {1}", Owner().Path(), _food->Name());
}

void MoveSeatFood::Describe(Engine::Fields& fields) {
    fields.Required("food", _food);
    fields.Required("movableObject", _movableObject);
}

void MoveSeatFood::OnStart() {
    _movableObject->ObjectSit.Register(this, &MoveSeatFood::ObjectSit);
    _movableObject->ObjectStandUp.Register(this, &MoveSeatFood::ObjectStandUp);
}

void MoveSeatFood::ObjectSit(Seat& seat) {
    seat.SetFood(_food->GetFood());
}

void MoveSeatFood::ObjectStandUp(Seat* seat) {
    // There may be no seat, and then no food to take back.
    if (seat) seat->RemoveFood();
}

}  // namespace Seats
