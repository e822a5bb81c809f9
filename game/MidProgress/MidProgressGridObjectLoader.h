#pragma once

#include <memory>

#include "game/MidProgress/MidProgressLoaderBase.h"

namespace Blocks {
class ObjectParent;
class SidewalkGridLocator;
}  // namespace Blocks

namespace MidProgress {

class MidProgressLoaderRepository;

/// Remembers where on the vehicle's floor a block stands.
class MidProgressGridObjectLoader : public MidProgressLoaderBase {
public:
    void Describe(Engine::Fields& fields) override;

    void PrepareLoad(const ObjectSaveData* objectSaveData) override;
    void Load(const ObjectSaveData& objectSaveData, int currentStop) override;
    void FinishLoad() override;
    std::shared_ptr<ObjectSaveData> GetSaveData() const override;

private:
    bool IsAboard() const;

    Engine::Ref<Blocks::ObjectParent> _objectParent;
    Engine::Ref<MidProgressLoaderRepository> _midProgressLoaderRepository;
    /// Takes a block whose saved place does not exist.
    Engine::Ref<Blocks::SidewalkGridLocator> _sidewalkGridLocator;
    bool _isLifted = false;
};

}  // namespace MidProgress
