/*
 * Decides whether a floor cell can take a block, and switches the colours of floor cells and the
 * colliders of block cells.
 */
#include "game/Blocks/Tiles.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Fields.h"
#include "game/Render/ApplyColorAsset.h"

namespace Blocks {

void FloorTile::Describe(Engine::Fields& fields) {
    fields.Optional("normalColorAsset", _normalColorAsset);
    fields.Optional("highlightColorAsset", _highlightColorAsset);
    fields.Optional("applyColorAsset", _applyColorAsset);
}

bool FloorTile::IsAvailable(const ObjectParent& objectParent, const ObjectParent* otherObject) const {
    // With a null otherObject, an occupied cell passes only if the block being placed already
    // holds it.
    return IsEmpty() || _objectParent == &objectParent || _objectParent == otherObject;
}

void FloorTile::ShowHighlight() {
    // The colour applier is optional; a floor cell without one shows no highlight.
    if (_applyColorAsset) _applyColorAsset->SwitchColorAsset(_highlightColorAsset);
}

void FloorTile::HideHighlight() {
    if (_applyColorAsset) _applyColorAsset->SwitchColorAsset(_normalColorAsset);
}

void ObjectTile::Describe(Engine::Fields& fields) {
    fields.Required("collider2D", _collider2D);
}

void ObjectTile::DisableCollider() {
    _collider2D->SetEnabled(false);
}

}  // namespace Blocks
