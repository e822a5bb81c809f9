/*
 * Extends the passenger mode with a second kind of load, blocks that stand on floor tiles. The
 * base runs the frame and calls PostUpdateMode, where this class reads the same input and handles
 * its own block. Its overrides make a held block count as a selection and give it back on release.
 */
#pragma once

#include "game/Blocks/ObjectParent.h"
#include "game/Blocks/SidewalkGridLocator.h"
#include "game/MovePerson/MovePeopleMode.h"

namespace MovePerson::MoveBlocks {

/// Adds the dragging of luggage between floors to the dragging of passengers. A passenger always comes first.
class MoveBlocksAndPeopleMode final : public MovePeopleMode {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsPersonSelected() const override { return MovePeopleMode::IsPersonSelected() || _selectedObject; }
    void ReleasePerson() override;

private:
    void PostUpdateMode() override;

    void DefaultInput();
    void TouchInput();
    void HoverObject();
    void MouseDownObject();
    void SelectObject(Blocks::ObjectParent& objectParent);
    void DeselectObject();

    void DragObject();
    void MoveSelectedObject();
    void TiltObject(Engine::Vector2 originPosition);
    void TryPlaceObject();

    void SelectTiles(const Blocks::FloorTiles& floorTiles);
    void HideAllHighlights();

    // Null when no block tile is near the pointer.
    Blocks::ObjectParent* GetTiledObject();
    Blocks::GridParent* GetGridObject();

    Engine::LayerMask _blockTileLayerMask;
    Engine::LayerMask _gridTileLayerMask;
    Engine::Vector2 _arrowOffset{0, 0.2F};
    // Added to the carry point, so by default the block hangs 0.2 below it.
    Engine::Vector2 _blocksOffset{0, -0.2F};
    Engine::Ref<Blocks::SidewalkGridLocator> _sidewalkGridLocator;

    std::array<Engine::Physics::Hit, MaxHits> _blockTiles;
    std::array<Engine::Physics::Hit, MaxHits> _gridTiles;
    // The block in hand; null when none is dragged.
    Engine::Ref<Blocks::ObjectParent> _selectedObject;
    Engine::Ref<Blocks::ObjectParent> _lastHoveredObject;
    float _totalAngleSelectedObject = 0;
    Engine::Vector2 _originalSelectedObjectPosition;
    // Empty when the block stood on no tiles as it was picked up.
    std::optional<Blocks::OccupiedInfo> _lastOccupiedInfo;
    Blocks::FloorTiles _floorTiles;    ///< The highlighted cells.
    Blocks::FloorTiles _coveredTiles;  ///< Scratch, so that dragging allocates nothing.
};

}  // namespace MovePerson::MoveBlocks
