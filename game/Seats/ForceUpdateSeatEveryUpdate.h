#pragma once

#include "engine/Scene/Component.h"
#include "game/Seats/SeatList.h"

namespace Seats {

class SeatUpdater;

/// Re-scores a fixed set of seats after every other re-score, for wishes that look beyond their rings.
class ForceUpdateSeatEveryUpdate final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SeatsUpdated();

    Engine::Ref<SeatUpdater> _seatUpdater;
    SeatList _seats;
    bool _isUpdating = false;
};

}  // namespace Seats
