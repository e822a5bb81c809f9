#pragma once

#include "game/MidProgress/MidProgressLoaderBase.h"

namespace MovePerson {
class PeopleQueue;
}
namespace People {
class MovableEntity;
}

namespace MidProgress {

class MidProgressLoaderRepository;

/// Remembers the seat of a passenger or an item.
class MidProgressEntityLoader : public MidProgressLoaderBase {
public:
    void Describe(Engine::Fields& fields) override;

    void PrepareLoad(const ObjectSaveData* objectSaveData) override;
    void Load(const ObjectSaveData& objectSaveData, int currentStop) override;
    void FinishLoad() override;
    std::shared_ptr<ObjectSaveData> GetSaveData() const override;

private:
    Engine::Ref<People::MovableEntity> _movableEntity;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
    Engine::Ref<MidProgressLoaderRepository> _midProgressLoaderRepository;
};

}  // namespace MidProgress
