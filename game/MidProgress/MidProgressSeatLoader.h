#pragma once

#include "game/MidProgress/MidProgressLoaderBase.h"

class Seat;
namespace People::Actions {
class GetDirtySeatOnGoDown;
}

namespace MidProgress {

/// Remembers that a seat is dirty. Its id is also how a saved passenger names the seat.
class MidProgressSeatLoader : public MidProgressLoaderBase {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Seat> GetSeat() const { return _seat; }

    void Load(const ObjectSaveData& objectSaveData, int currentStop) override;
    std::shared_ptr<ObjectSaveData> GetSaveData() const override;

private:
    Engine::Ref<Seat> _seat;
    Engine::Ref<People::Actions::GetDirtySeatOnGoDown> _getDirtySeatOnGoDown;
};

}  // namespace MidProgress
