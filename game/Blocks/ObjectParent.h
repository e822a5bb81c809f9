#pragma once

#include <optional>

#include "engine/Graphics/SortingLayer.h"
#include "game/Blocks/GridParent.h"
#include "game/Events/Events.h"
#include "game/People/HandlingEffects.h"

namespace MidProgress {
class MidProgressGridObjectLoader;
}
namespace People {
class PersonGoDown;
}
namespace Utils {
class VariableSortingOrder;
}

namespace Blocks {

/// Where a block stands.
struct OccupiedInfo {
    Engine::Ref<Blocks::GridParent> GridParent;
    Engine::Ref<FloorTile> MainTile;  ///< Under the block's centre cell.
    Blocks::FloorTiles FloorTiles;
};

/// A piece of luggage of one or more cells. It stands on a floor, or is on none while it is held or pushed out.
class ObjectParent final : public TileParent<ObjectTile> {
public:
    void Describe(Engine::Fields& fields) override;

    int GetId() const;
    /// The centre cell's place in the block's own array.
    Engine::Vector2Int Center() const { return {TiledWidth() / 2, TiledHeight() / 2}; }
    const std::optional<OccupiedInfo>& GetOccupiedInfo() const { return _occupiedInfo; }
    /// The floor that it was last put down on.
    Blocks::GridParent* GridParent() const { return _gridParent.Get(); }
    /// The floor cell under its centre; only while it stands on a floor.
    int X() const { return _occupiedInfo.value().MainTile->Position.x; }
    int Y() const { return _occupiedInfo.value().MainTile->Position.y; }

    /// Puts it down with its centre cell on `tile`.
    void SetGrid(Blocks::GridParent& gridParent, FloorTile& tile, const FloorTiles& floorTiles, bool playSound,
                 bool swap);
    /// Lifts it off its floor. The sound only comes with the shake.
    void EmptyTiles(bool pressTween, bool playSound);

    void MoveTo(Engine::Vector2 position);
    void SetAngle(float angle);
    void UpdateSortingLayer(Engine::SortingLayer sortingLayer);
    void Hover() const { _effects.PlayHoverSound(); }

    /// The doors have opened at its stop, and it only waits for its turn to be unloaded.
    bool WillGoDown() const { return _willGoDown; }
    bool ShouldBeDown() const;
    void GoDown();
    void ImmediateGoDown();

private:
    void OnCreate() override;
    void OnStart() override;
    void SetParent(ObjectTile& tile) override;

    void ObjectDown();
    void PressTween();

    Engine::Vector2 _offset;
    Engine::Vector2 _movementOffset;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<People::PersonGoDown> _personGoDown;
    Engine::Ref<Events::ObjectParentEvent> _objectParentGoDownEvent;
    Engine::Ref<Utils::VariableSortingOrder> _variableSortingOrder;
    Engine::Ref<MidProgress::MidProgressGridObjectLoader> _midProgressGridObjectLoader;
    People::HandlingEffects _effects{*this};

    std::optional<OccupiedInfo> _occupiedInfo;
    Engine::Ref<Blocks::GridParent> _gridParent;
    bool _willGoDown = false;
};

}  // namespace Blocks
