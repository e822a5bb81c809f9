#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Collider2D;
}
namespace Render {
class ApplyColorAsset;
class ColorAsset;
}  // namespace Render

namespace Blocks {

class GridParent;
class ObjectParent;

/// One cell of a floor or of a block.
class BlockTile : public Engine::Component {
public:
    /// Its column and row, counted from the lower left; written by its grid.
    Engine::Vector2Int Position;
};

/// One cell of a floor.
class FloorTile final : public BlockTile {
public:
    void Describe(Engine::Fields& fields) override;

    Blocks::GridParent* GridParent() const { return _gridParent.Get(); }
    void SetParent(Engine::Ref<Blocks::GridParent> parent) { _gridParent = parent; }

    ObjectParent* ObjectParentIn() const { return _objectParent.Get(); }
    void FillTile(Engine::Ref<ObjectParent> objectParent) { _objectParent = objectParent; }
    void EmptyTile() { _objectParent = nullptr; }
    bool IsEmpty() const { return !_objectParent; }
    /// Free, or taken only by the block being placed or by the one that it may push out.
    bool IsAvailable(const ObjectParent& objectParent, const ObjectParent* otherObject) const;

    void ShowHighlight();
    void HideHighlight();

private:
    Engine::Ref<Render::ColorAsset> _normalColorAsset;
    Engine::Ref<Render::ColorAsset> _highlightColorAsset;
    Engine::Ref<Render::ApplyColorAsset> _applyColorAsset;
    Engine::Ref<Blocks::GridParent> _gridParent;
    Engine::Ref<ObjectParent> _objectParent;
};

/// One cell of a block, by which the pointer picks the block up.
class ObjectTile final : public BlockTile {
public:
    void Describe(Engine::Fields& fields) override;

    Blocks::ObjectParent* ObjectParent() const { return _objectParent.Get(); }
    void SetObjectParent(Engine::Ref<Blocks::ObjectParent> tileParent) { _objectParent = tileParent; }
    void DisableCollider();

    /// The cell by which the block's place is measured and saved.
    bool IsCenter = false;

private:
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Ref<Blocks::ObjectParent> _objectParent;
};

}  // namespace Blocks
