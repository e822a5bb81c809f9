#pragma once

#include "game/MidProgress/MidProgressLoaderBase.h"

namespace Blocks {
class GridParent;
}

namespace MidProgress {

/// Gives a floor grid the id by which saved blocks name it. The grid itself has no state to keep.
class MidProgressGridParentLoader : public MidProgressLoaderBase {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Blocks::GridParent> GridParent() const { return _gridParent; }

    void Load(const ObjectSaveData& /*objectSaveData*/, int /*currentStop*/) override {}
    std::shared_ptr<ObjectSaveData> GetSaveData() const override { return nullptr; }

private:
    Engine::Ref<Blocks::GridParent> _gridParent;
};

}  // namespace MidProgress
