#pragma once

#include <optional>
#include <vector>

#include "game/Blocks/TileParent.h"

namespace MidProgress {
class MidProgressGridParentLoader;
}

namespace Blocks {

using FloorTiles = std::vector<Engine::Ref<FloorTile>>;

/// A floor on which blocks stand: the vehicle's, or a stop's platform.
class GridParent final : public TileParent<FloorTile> {
public:
    void Describe(Engine::Fields& fields) override;

    int GetId() const;
    /// Whether it travels with the vehicle; only blocks on such a floor are saved.
    bool IsTrain() const { return _isTrain; }
    bool IsEmpty() const;

    /// Whether the block could be dropped with the pointer here, and on which cells.
    bool Fits(const ObjectParent& objectParent, Engine::Vector2 mousePosition, FloorTiles& floorTiles) const;
    /// Drops the block with the pointer here. It may push out one other block, which is then on no floor.
    bool Fill(ObjectParent& objectParent, Engine::Vector2 mousePosition, ObjectParent*& replacedObject, bool playSound);
    /// Puts the block in the first free place from the upper left, if there is one.
    void Fill(ObjectParent& objectParent);
    /// Puts the block's centre cell on this cell, if it is free to go there.
    void Fill(ObjectParent& objectParent, int x, int y);

    /// Removes at once the blocks whose ride is over.
    void CheckItems();

private:
    /// What a successful try found besides the cells.
    struct Fit {
        ObjectParent* otherObject = nullptr;
        FloorTile* mainTile = nullptr;
    };

    void SetParent(FloorTile& tile) override { tile.SetParent(this); }

    std::optional<Fit> FitAtPointer(const ObjectParent& item, Engine::Vector2 mousePosition,
                                    FloorTiles& floorTiles) const;
    Engine::Vector2Int GetInitialPosition(const FloorTile& mouseTile, Engine::Vector2 mousePosition,
                                          const ObjectParent& objectParent) const;
    std::optional<Fit> FitWithAnyTile(const ObjectParent& item, Engine::Vector2Int initialPosition,
                                      FloorTiles& floorTiles, bool allowChange) const;
    /// Tries the block with its cell `anchor` on the floor cell `initialPosition`.
    std::optional<Fit> FitsWithThisTile(const ObjectParent& item, Engine::Vector2Int anchor,
                                        Engine::Vector2Int initialPosition, FloorTiles& floorTiles,
                                        bool allowChange) const;

    Engine::Ref<MidProgress::MidProgressGridParentLoader> _midProgressGridParentLoader;
    bool _isTrain = false;
};

}  // namespace Blocks
