#pragma once

#include <vector>

#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"
#include "game/Seats/SeatType.h"

class Seat;

namespace Seats {

/// A folding seat: a seat while it is active, which means open, and a standing place otherwise.
class InteractiveSeat final : public InteractiveElements::InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;
    /// Does not re-score.
    void SetActive(bool active) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<Seat> _seat;
    Engine::Ref<SeatType> _standingType;
    Engine::Ref<SeatType> _sittedType;
    std::vector<Engine::Ref<Engine::SceneObject>> _standingObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _sittedObjects;
    bool _chairOpened = true;
    Engine::Vector2 _seatPosOpen{0, 0.1F};
    Engine::Vector2 _seatPosClosed{0, 0.1F};
    Engine::Vector2 _arrowPosOpen{0, 0.22F};
    Engine::Vector2 _arrowPosClosed{0, -0.3F};
};

}  // namespace Seats
