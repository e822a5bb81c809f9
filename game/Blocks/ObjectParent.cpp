/*
 * Keeps a block and the floor under it in step. SetGrid records the place in _occupiedInfo and
 * marks the floor cells with the block, and EmptyTiles undoes both, so an empty _occupiedInfo
 * means that it stands nowhere. Unloading takes two steps: the triggered ObjectDown flags a block
 * that is due and turns its colliders off, and GoDown frees its cells. ImmediateGoDown skips the
 * effects and destroys the object.
 */
#include "game/Blocks/ObjectParent.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"
#include "game/MidProgress/MidProgressGridObjectLoader.h"
#include "game/People/PersonGoDown.h"
#include "game/Utils/VariableSortingOrder.h"

namespace Blocks {

void ObjectParent::Describe(Engine::Fields& fields) {
    TileParent::Describe(fields);
    _effects.Describe(fields);
    fields.Optional("offset", _offset);
    fields.Optional("movementOffset", _movementOffset);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Required("personGoDown", _personGoDown);
    fields.Required("objectParentGoDownEvent", _objectParentGoDownEvent);
    fields.Required("variableSortingOrder", _variableSortingOrder);
    fields.Required("midProgressGridObjectLoader", _midProgressGridObjectLoader);
}

void ObjectParent::OnCreate() {
    TileParent::OnCreate();
    // The base call has to come first, as it builds the array read here. A full 2 by 2 block has
    // its centre at (1, 1), the upper right cell.
    if (!GetTiles()[Center()])
        throw Engine::ContentError(Engine::Format("the block '{0}' has no centre cell", Owner().Path()));
}

void ObjectParent::OnStart() {
    _effects.Prepare();
    _triggerPeopleDown->Register(this, &ObjectParent::ObjectDown);
}

void ObjectParent::SetParent(ObjectTile& tile) {
    tile.SetObjectParent(this);
    // Relies on TileParent having set the array size and this cell's position before the call.
    tile.IsCenter = tile.Position == Center();
}

int ObjectParent::GetId() const {
    return _midProgressGridObjectLoader->ID();
}

// Overwrites an earlier place without emptying its cells, so a block that stands somewhere must be
// lifted first.
void ObjectParent::SetGrid(Blocks::GridParent& gridParent, FloorTile& tile, const FloorTiles& floorTiles,
                           bool playSound, bool swap) {
    _gridParent = gridParent;
    SetAngle(0);
    Owner().SetPosition(tile.Owner().Position() + _offset);
    _occupiedInfo = OccupiedInfo{gridParent, tile, floorTiles};
    for (const Engine::Ref<FloorTile>& covered : floorTiles) covered->FillTile(this);
    Owner().SetParent(&gridParent.Owner());

    PressTween();
    if (playSound) _effects.PlayDropSound(swap);
}

void ObjectParent::EmptyTiles(bool pressTween, bool playSound) {
    if (!_occupiedInfo) return;
    if (pressTween) PressTween();
    if (pressTween && playSound) _effects.PressGrabSound();

    // Has to run before the reset, which destroys this list. _gridParent is kept, so the last
    // floor stays known.
    for (const Engine::Ref<FloorTile>& covered : _occupiedInfo->FloorTiles) covered->EmptyTile();
    Owner().SetParent(nullptr);
    _occupiedInfo.reset();
}

void ObjectParent::MoveTo(Engine::Vector2 position) {
    Owner().SetPosition(position + _movementOffset);
}

void ObjectParent::SetAngle(float angle) {
    Owner().SetRotation(angle);
}

void ObjectParent::UpdateSortingLayer(Engine::SortingLayer sortingLayer) {
    _variableSortingOrder->UpdateSortingLayer(sortingLayer);
}

bool ObjectParent::ShouldBeDown() const {
    return _personGoDown->GoDown();
}

void ObjectParent::ObjectDown() {
    if (!ShouldBeDown()) return;
    _objectParentGoDownEvent->Fire(this);
    for (const Engine::Ref<ObjectTile>& tile : _tilesList) tile->DisableCollider();
    _willGoDown = true;
}

void ObjectParent::GoDown() {
    EmptyTiles(false, true);
    _effects.Vanish();
}

void ObjectParent::ImmediateGoDown() {
    EmptyTiles(false, false);
    Owner().Destroy();
}

void ObjectParent::PressTween() {
    _effects.Squash({1, 1});
}

}  // namespace Blocks
