/*
 * Runs after the passenger step of each frame and drags blocks with the same input flags.
 * SelectObject takes a block off its tiles, DragObject moves and tilts it and highlights the cells
 * it would cover, and TryPlaceObject fills them or gives the block back. _selectedObject is the
 * block in hand, and _lastOccupiedInfo is the place it returns to. A held passenger ends a block
 * drag.
 */
#include "game/MovePerson/MoveBlocksAndPeopleMode.h"

#include "engine/Scene/Fields.h"
#include "game/Pointer/PointerHandler.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/Utils/Lists.h"

namespace MovePerson::MoveBlocks {

using Blocks::FloorTile;
using Blocks::GridParent;
using Blocks::ObjectParent;
using Engine::Ref;
using Engine::Vector2;
using Pointer::PointerHandler;
using Pointer::VirtualMouseHandler;

namespace {

// Takes the first hit, so which of several tiles wins depends on the order OverlapCircle gives.
// Null if nothing is hit or the hit object has no Tile.
template <class Tile>
Tile* NearestTile(Vector2 point, float radius, Engine::LayerMask layers, std::span<Engine::Physics::Hit> hits) {
    if (Engine::Physics::OverlapCircle(point, radius, layers, hits) == 0) return nullptr;
    return hits.front().collider->Owner().GetComponent<Tile>();
}

}  // namespace

void MoveBlocksAndPeopleMode::Describe(Engine::Fields& fields) {
    MovePeopleMode::Describe(fields);
    fields.Required("blockTileLayerMask", _blockTileLayerMask);
    fields.Required("gridTileLayerMask", _gridTileLayerMask);
    fields.Optional("arrowOffset", _arrowOffset);
    fields.Optional("blocksOffset", _blocksOffset);
    fields.Required("sidewalkGridLocator", _sidewalkGridLocator);
}

void MoveBlocksAndPeopleMode::ReleasePerson() {
    MovePeopleMode::ReleasePerson();
    if (!_selectedObject) return;
    DeselectObject();
    HideAllHighlights();
    HideMarker();
    PointerHandler::Instance()->PanelReleased(InstanceId());
}

void MoveBlocksAndPeopleMode::PostUpdateMode() {
    MovePeopleMode::PostUpdateMode();
    // The base has already handled grabbing in this frame, so a passenger taken just now sends a
    // held block back before it moves again.
    if (_selectedMovableEntity) {
        DeselectObject();
        HideAllHighlights();
    } else if (VirtualMouseHandler::IsTouch()) {
        TouchInput();
    } else {
        DefaultInput();
    }
}

void MoveBlocksAndPeopleMode::DefaultInput() {
    // The branches exclude each other, so under tap-to-hold the press that picks up a block is not
    // also read as its drop.
    if (_selectedObject) {
        DragObject();
        if (IsDropInput()) TryPlaceObject();
    } else if (IsGrabPress()) {
        MouseDownObject();
    } else {
        HoverObject();
    }
}

void MoveBlocksAndPeopleMode::TouchInput() {
    if (std::exchange(_lastHoveredObject, nullptr)) {
        UnHoverPerson();
        HideAllHighlights();
    }
    if (_hold) {
        // On this frame the base has set _mousePosition back to where the touch began, so the
        // block is looked up there.
        if (_holdStarted && !_selectedObject) MouseDownObject();
        if (_selectedObject) DragObject();
    } else if (_selectedObject) {
        HideMarker();
        TryPlaceObject();
    }
}

void MoveBlocksAndPeopleMode::HoverObject() {
    if (ObjectParent* block = GetTiledObject()) {
        if (std::exchange(_lastHoveredObject, block) != block) block->Hover();
        PointerHandler::Instance()->PanelHovered(InstanceId());
    } else if (!_lastHoveredEntity) {
        // Reached only with no passenger hovered, as the panel must stay hovered for one.
        _lastHoveredObject = nullptr;
        PointerHandler::Instance()->PanelStoppedHovering(InstanceId());
    }
}

void MoveBlocksAndPeopleMode::MouseDownObject() {
    if (ObjectParent* block = GetTiledObject()) {
        SelectObject(*block);
        PointerHandler::Instance()->PanelClicked(InstanceId());
    }
}

void MoveBlocksAndPeopleMode::SelectObject(ObjectParent& objectParent) {
    // Must be read before EmptyTiles takes the block off its tiles.
    _lastOccupiedInfo = objectParent.GetOccupiedInfo();
    _selectedObject = objectParent;
    _totalAngleSelectedObject = 0;
    objectParent.EmptyTiles(true, true);
    objectParent.UpdateSortingLayer(_selectedLayer);
    _originalSelectedObjectPosition = objectParent.Owner().Position();
}

void MoveBlocksAndPeopleMode::DeselectObject() {
    ObjectParent* block = std::exchange(_selectedObject, nullptr).Get();
    if (!block) return;
    // Puts the block back on the exact tiles it left; one that stood on none goes to the sidewalk.
    if (const auto& place = _lastOccupiedInfo) {
        block->SetGrid(*place->GridParent, *place->MainTile, place->FloorTiles, false, false);
    } else {
        _sidewalkGridLocator->TryToPlaceObject(*block);
    }
    block->UpdateSortingLayer(_peopleLayer);
}

void MoveBlocksAndPeopleMode::DragObject() {
    // Taken before the move, since the tilt follows the change in x.
    const Vector2 before = _selectedObject->Owner().Position();
    MoveSelectedObject();
    TiltObject(before);
}

void MoveBlocksAndPeopleMode::MoveSelectedObject() {
    // Off the background there is no point to carry to, and the block stays where it is.
    if (const std::optional<Vector2> point = CarryPoint()) _selectedObject->MoveTo(*point + _blocksOffset);

    const GridParent* grid = GetGridObject();
    if (grid && grid->Fits(*_selectedObject, SearchPoint(), _coveredTiles)) {
        SelectTiles(_coveredTiles);
    } else {
        HideAllHighlights();
        ShowNoTarget();
    }
}

void MoveBlocksAndPeopleMode::TiltObject(Vector2 originPosition) {
    _totalAngleSelectedObject =
        Tilted(_totalAngleSelectedObject, _selectedObject->Owner().Position().x - originPosition.x);
    _selectedObject->SetAngle(-_totalAngleSelectedObject);
}

void MoveBlocksAndPeopleMode::TryPlaceObject() {
    GridParent* grid = GetGridObject();
    ObjectParent* pushedOut = nullptr;
    if (grid && grid->Fill(*_selectedObject, SearchPoint(), pushedOut, true)) {
        std::exchange(_selectedObject, nullptr)->UpdateSortingLayer(_peopleLayer);
    } else {
        DeselectObject();
    }
    HideAllHighlights();

    // Under tap-to-hold the pushed-out block goes straight into the hand, so the panel is not
    // released.
    if (pushedOut && IsTapToHold()) return SelectObject(*pushedOut);
    if (pushedOut) _sidewalkGridLocator->TryToPlaceObject(*pushedOut);
    PointerHandler::Instance()->PanelReleased(InstanceId());
}

void MoveBlocksAndPeopleMode::SelectTiles(const Blocks::FloorTiles& floorTiles) {
    for (const Ref<FloorTile>& tile : _floorTiles) {
        if (tile && !Utils::Contains(floorTiles, tile)) tile->HideHighlight();
    }
    Vector2 sum;
    for (const Ref<FloorTile>& tile : floorTiles) {
        if (!Utils::Contains(_floorTiles, tile)) tile->ShowHighlight();
        sum += tile->Owner().Position();
    }
    // Updated last, because both loops compare with the old set.
    _floorTiles = floorTiles;
    // Marks the middle of the tiles: positions (1, 0) and (2, 0) give (1.5, 0), which the default
    // offset raises to (1.5, 0.2). Needs at least one tile, as it divides by their count.
    if (VirtualMouseHandler::IsTouch()) ShowMarker(sum / static_cast<float>(floorTiles.size()) + _arrowOffset, false);
}

void MoveBlocksAndPeopleMode::HideAllHighlights() {
    for (const Ref<FloorTile>& tile : _floorTiles) {
        if (tile) tile->HideHighlight();
    }
    _floorTiles.clear();
}

ObjectParent* MoveBlocksAndPeopleMode::GetTiledObject() {
    const float radius = VirtualMouseHandler::IsTouch() ? _peopleRadiusHovered : _peopleRadiusNonHovered;
    const auto* tile = NearestTile<Blocks::ObjectTile>(PointerWorldPoint(), radius, _blockTileLayerMask, _blockTiles);
    return tile ? tile->ObjectParent() : nullptr;
}

GridParent* MoveBlocksAndPeopleMode::GetGridObject() {
    // Uses SearchPoint, as the calls to Fits and Fill do, so the grid and the cells are looked for
    // at one spot.
    const auto* tile = NearestTile<FloorTile>(SearchPoint(), _peopleRadiusNonHovered, _gridTileLayerMask, _gridTiles);
    return tile ? tile->GridParent() : nullptr;
}

}  // namespace MovePerson::MoveBlocks
