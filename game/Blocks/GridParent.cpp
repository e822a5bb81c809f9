/*
 * Finds where a block can stand on the floor and puts it there. FitAtPointer turns a pointer
 * position into a start cell, while the other two Fill overloads name a cell themselves; both ways
 * end in FitsWithThisTile, which checks the block cell by cell and collects the floor cells under
 * it. The search itself changes no occupancy: Fill hands the result to ObjectParent::SetGrid,
 * which writes it.
 */
#include "game/Blocks/GridParent.h"

#include "engine/Scene/Fields.h"
#include "game/Blocks/ObjectParent.h"
#include "game/MidProgress/MidProgressGridParentLoader.h"

namespace Blocks {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector2Int;

void GridParent::Describe(Engine::Fields& fields) {
    TileParent::Describe(fields);
    fields.Required("midProgressGridParentLoader", _midProgressGridParentLoader);
    fields.Optional("isTrain", _isTrain);
}

int GridParent::GetId() const {
    return _midProgressGridParentLoader->ID();
}

bool GridParent::IsEmpty() const {
    return std::ranges::all_of(_tilesList, [](const Ref<FloorTile>& tile) { return tile->IsEmpty(); });
}

bool GridParent::Fits(const ObjectParent& objectParent, Vector2 mousePosition, FloorTiles& floorTiles) const {
    return FitAtPointer(objectParent, mousePosition, floorTiles).has_value();
}

bool GridParent::Fill(ObjectParent& objectParent, Vector2 mousePosition, ObjectParent*& replacedObject,
                      bool playSound) {
    FloorTiles floorTiles;
    const std::optional<Fit> fit = FitAtPointer(objectParent, mousePosition, floorTiles);
    // Written before the early return, so the caller gets null both when nothing fits and when
    // nothing is pushed out.
    replacedObject = fit ? fit->otherObject : nullptr;
    if (!fit) return false;
    // The other block goes first, because EmptyTiles clears the cells it stood on and would wipe
    // the new block from those they share.
    if (replacedObject) replacedObject->EmptyTiles(true, false);
    objectParent.SetGrid(*this, *fit->mainTile, floorTiles, playSound, replacedObject != nullptr);
    return true;
}

void GridParent::Fill(ObjectParent& objectParent) {
    FloorTiles floorTiles;
    // Rows count from the bottom, so the last one is the top. If no cell works, the block is left
    // as it was.
    for (int row = TiledHeight() - 1; row >= 0; --row) {
        for (int column = 0; column < TiledWidth(); ++column) {
            if (const std::optional<Fit> fit = FitWithAnyTile(objectParent, {column, row}, floorTiles, false)) {
                return objectParent.SetGrid(*this, *fit->mainTile, floorTiles, false, false);
            }
        }
    }
}

void GridParent::Fill(ObjectParent& objectParent, int x, int y) {
    // The numbers come from a save file; far off the floor they would overflow.
    if (!GetTileAtPosition(x, y)) return;
    FloorTiles floorTiles;
    // With the block's centre as the anchor, the cell {x, y} becomes the main tile.
    if (const std::optional<Fit> fit =
            FitsWithThisTile(objectParent, objectParent.Center(), {x, y}, floorTiles, false)) {
        objectParent.SetGrid(*this, *fit->mainTile, floorTiles, false, false);
    }
}

void GridParent::CheckItems() {
    for (const Ref<FloorTile>& tile : _tilesList) {
        // ImmediateGoDown empties all the cells of the block, so one that covers three cells is
        // handled once.
        if (ObjectParent* block = tile->ObjectParentIn(); block && block->ShouldBeDown()) block->ImmediateGoDown();
    }
}

std::optional<GridParent::Fit> GridParent::FitAtPointer(const ObjectParent& item, Vector2 mousePosition,
                                                        FloorTiles& floorTiles) const {
    floorTiles.clear();
    if (_tilesList.empty() || Width() < item.Width() || Height() < item.Height()) return std::nullopt;
    const Ref<FloorTile>& mouseTile = *std::ranges::min_element(
        _tilesList, {},
        [mousePosition](const Ref<FloorTile>& tile) { return Distance(tile->Owner().Position(), mousePosition); });
    return FitWithAnyTile(item, GetInitialPosition(*mouseTile, mousePosition, item), floorTiles, true);
}

Vector2Int GridParent::GetInitialPosition(const FloorTile& mouseTile, Vector2 mousePosition,
                                          const ObjectParent& objectParent) const {
    Vector2Int cell = mouseTile.Position;
    const bool pointerIsLeft = mouseTile.Owner().Position().x > mousePosition.x;
    // A 3-wide block moves one column left to have its middle at the pointer. A 2-wide one over
    // column 4 starts at 3 if the pointer is left of that cell's middle, otherwise at 4.
    if (pointerIsLeft || objectParent.Width() % 2 == 1) cell.x -= objectParent.Width() / 2;
    if (objectParent.Height() > 1) --cell.y;
    return {std::clamp(cell.x, 0, Width()), std::clamp(cell.y, 0, Height())};
}

std::optional<GridParent::Fit> GridParent::FitWithAnyTile(const ObjectParent& item, Vector2Int initialPosition,
                                                          FloorTiles& floorTiles, bool allowChange) const {
    for (int x = 0; x < item.TiledWidth(); ++x) {
        for (int y = 0; y < item.TiledHeight(); ++y) {
            if (!item.GetTiles().Get(x, y)) continue;
            // The first anchor that works wins. A 2-wide block started at the last of five columns
            // fails with its left cell there, as it would need column 5, then tries its right cell
            // and so columns 3 and 4.
            if (auto fit = FitsWithThisTile(item, {x, y}, initialPosition, floorTiles, allowChange)) return fit;
        }
    }
    return std::nullopt;
}

std::optional<GridParent::Fit> GridParent::FitsWithThisTile(const ObjectParent& item, Vector2Int anchor,
                                                            Vector2Int initialPosition, FloorTiles& floorTiles,
                                                            bool allowChange) const {
    Fit fit;
    for (int x = item.TiledWidth() - 1; x >= 0; --x) {
        for (int y = item.TiledHeight() - 1; y >= 0; --y) {
            const Ref<ObjectTile> cell = item.GetTiles().Get(x, y);
            if (!cell) continue;
            FloorTile* floor = GetTileAtPosition(initialPosition.x + x - anchor.x, initialPosition.y + y - anchor.y);
            // The first occupied cell decides which block may be pushed out; a later cell held by
            // a third block ends the try.
            if (floor && allowChange && !fit.otherObject) fit.otherObject = floor->ObjectParentIn();
            if (!floor || !floor->IsAvailable(item, fit.otherObject)) {
                // The list is shared between tries, so cells of a failed one must not stay in it.
                floorTiles.clear();
                return std::nullopt;
            }
            // ObjectParent::OnCreate refuses a block without a centre cell, so a successful fit
            // has a main tile to dereference.
            if (cell->IsCenter) fit.mainTile = floor;
            floorTiles.emplace_back(floor);
        }
    }
    return fit;
}

}  // namespace Blocks
