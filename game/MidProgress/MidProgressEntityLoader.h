#pragma once

#include <memory>

#include "game/MidProgress/MidProgressLoaderBase.h"

class Seat;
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
    /// Does nothing if there is no such seat, or it is taken.
    void TakeSeat(Engine::Ref<Seat> seat);

    Engine::Ref<People::MovableEntity> _movableEntity;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
    Engine::Ref<MidProgressLoaderRepository> _midProgressLoaderRepository;
    /// The seat that the level itself gave the entity, before the restore.
    Engine::Ref<Seat> _defaultSeat;
};

}  // namespace MidProgress
