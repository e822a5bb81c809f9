#pragma once

#include <optional>

#include "engine/Core/Math.h"
#include "engine/Scene/Asset.h"

namespace People {
class MovableEntity;
}

namespace MovePerson {

class SideWalk;

/// The way to the current stop's sidewalk, whose operations it forwards. With no sidewalk nobody is waiting.
class PeopleQueue final : public Engine::Asset {
public:
    void AddSideWalk(SideWalk& sideWalk);

    void AddMovableEntity(People::MovableEntity& entity);
    void AddMovableEntity(Engine::Vector2Int cell, People::MovableEntity& entity);
    /// Answers the cell it stood on; (0, 0) if it was not waiting.
    Engine::Vector2Int RemoveFromQueue(const People::MovableEntity& entity);
    void EmptyQueue();

    int PeopleInSideWalk() const;
    bool HasFreeCell() const;
    bool IsWaiting(const People::MovableEntity& entity) const;
    People::MovableEntity* GetMovableEntity(Engine::Vector2Int cell) const;
    People::MovableEntity* GetFirstMovableEntity() const;
    bool IsValidValidForSidewalk(const People::MovableEntity* entity) const;

    Engine::Vector2 GetWorldPosition(Engine::Vector2Int cell, bool isArrow) const;
    Engine::Vector2Int GetGridPosition(Engine::Vector2 position) const;
    /// The cell under a pointer at this screen position, if it is over the sidewalk.
    std::optional<Engine::Vector2Int> GetSelectedMapPosition(Engine::Vector2 pointer) const;

    void EnableHighlights();
    void DisableHighlights();

private:
    Engine::Ref<SideWalk> _currentSideWalk;
};

}  // namespace MovePerson
