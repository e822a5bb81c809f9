#pragma once

#include <optional>
#include <vector>

#include "engine/Scene/SceneObject.h"

namespace Engine {
class CellGrid;
class Template;
}  // namespace Engine
namespace People {
class MovableEntity;
}
namespace Utils {
class MainCameraLocator;
}

namespace MovePerson {

class PeopleQueue;

/// One stop's waiting area: a few cells of a grid, each with room for one entity.
class SideWalk final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Makes this the queue's current sidewalk.
    void EnableSideWalk();

    /// On the cell where it stands if that is free, else on the first free one. A full sidewalk ignores it.
    void AddMovableEntity(People::MovableEntity& entity);
    /// On the waiting cell nearest to `cell`, unless that one is taken.
    void AddMovableEntity(Engine::Vector2Int cell, People::MovableEntity& entity);
    /// Answers the cell it stood on; (0, 0) if it was not waiting.
    Engine::Vector2Int RemoveEntity(const People::MovableEntity& entity);
    void Empty() { _dictionary.clear(); }

    int PeopleInSideWalk() const;
    bool HasFreeCell() const { return PeopleInSideWalk() < std::ssize(_allPositions); }
    bool IsWaiting(const People::MovableEntity& entity) const { return Find(entity) != _dictionary.end(); }
    People::MovableEntity* GetEntity(Engine::Vector2Int cell) const;
    /// Whoever has waited longest.
    People::MovableEntity* GetFirstEntity() const;
    /// Decided by the object's tag: "Untagged", "PersonOnly" or "ObjectOnly".
    bool IsValidForMovableEntity(const People::MovableEntity* entity) const;

    Engine::Vector2 GetWorldPosition(Engine::Vector2Int cell, bool isArrow) const;
    Engine::Vector2Int GetGridPosition(Engine::Vector2 position) const;
    /// The cell under a pointer at this screen position, if it is over the sidewalk.
    std::optional<Engine::Vector2Int> GetSelectedMapPosition(Engine::Vector2 pointer) const;

    void EnableHighlights() { _highlightParent->SetActive(true); }
    void DisableHighlights() { _highlightParent->SetActive(false); }

protected:
    void OnStart() override;

private:
    struct Occupant {
        Engine::Vector2Int cell;
        Engine::Ref<People::MovableEntity> entity;
    };

    std::vector<Occupant>::const_iterator Find(const People::MovableEntity& entity) const;
    Engine::Vector2Int GetNearestMapPosition(Engine::Vector2Int cell) const;
    bool IsFree(Engine::Vector2Int cell) const;
    void Take(Engine::Vector2Int cell, People::MovableEntity& entity);

    std::vector<Engine::Vector2Int> _allPositions;  ///< In the order in which they fill.
    Engine::LayerMask _layerMask;
    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    Engine::Ref<Engine::CellGrid> _grid;
    Engine::Ref<PeopleQueue> _peopleQueue;
    Engine::Ref<Engine::Template> _highlight;
    Engine::Ref<Engine::SceneObject> _highlightParent;
    Engine::Vector2 _offset{0, 0.2F};
    Engine::Vector2 _arrowOffset{0, 0.2F};
    Engine::Vector2 _highlightOffset{0, 0.2F};
    Engine::Vector2 _touchOffset{0, 1};
    float _radius = 0.4F;
    std::vector<Occupant> _dictionary;
};

}  // namespace MovePerson
