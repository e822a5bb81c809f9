#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"
#include "game/Events/Events.h"
#include "game/Events/NotificationDto.h"
#include "game/Seats/SeatList.h"

namespace People {
class TraitableEntity;
}

namespace Seats {

/// Scores a set of seats again after something changed, and raises the complaints that result.
class SeatUpdater final : public Engine::Asset {
public:
    using Complaint = Events::ComplainNotificationDto;
    using Complaints = std::vector<std::shared_ptr<Complaint>>;

    /// At the end of every `UpdateSeats`, with the seats that it was given.
    Engine::Signal<SeatSpan> SeatsUpdated;

    void Describe(Engine::Fields& fields) override;

    /// `mainSeat` is the seat whose change is the cause, if any: the bubbles nearest to it are placed first.
    void UpdateSeats(SeatSpan seats, const Seat* mainSeat = nullptr);

    /// Writes the hints that keep one bubble clear of the others of its batch. Call it for each in turn.
    static void CalculatePosition(Complaint& complain, const People::TraitableEntity& entity, const Seat* mainSeat,
                                  const Complaints& complainNotificationDtos);
    /// `CalculatePosition` for every complaint of a batch, in order.
    static void CalculatePositions(const Complaints& complaints, const Seat* mainSeat = nullptr);

private:
    /// Bubbles within these distances of each other would overlap.
    static constexpr float _xDistance = 3.0F;
    static constexpr float _yDistance = 0.5F;

    void RaiseComplaints(SeatSpan seats, const Seat* mainSeat);

    Engine::Ref<Events::NotificationEvent> _showNotification;
};

}  // namespace Seats
