/*
 * Runs the seats through reset, pre-update and update, then collects their complaints and places
 * the bubbles before showing any. Placement goes through the batch in order, and each bubble reads
 * the hints already written to its neighbours, so the order of the batch decides who dodges whom.
 * SeatsUpdated fires last, even if nobody complained.
 */
#include "game/Seats/SeatUpdater.h"

#include <algorithm>

#include "engine/Scene/Fields.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"

namespace Seats {
namespace {

using Complaint = SeatUpdater::Complaint;

Engine::Vector2 PositionOf(const Complaint& complaint) {
    return complaint.Person().Entity()->Owner().Position();
}

void SortNearestFirst(SeatUpdater::Complaints& complaints, Engine::Vector2 point) {
    // Stable, so complaints at equal distance keep the order of their seats.
    std::stable_sort(complaints.begin(), complaints.end(), [point](const auto& a, const auto& b) {
        return Engine::Distance(PositionOf(*a), point) < Engine::Distance(PositionOf(*b), point);
    });
}

/// The nearest bubble on one side; of equals, the first offered.
struct NearestBubble {
    const Complaint* complaint = nullptr;
    float distance = 0;

    void Offer(const Complaint& other, float otherDistance) {
        // Strictly less, so a later bubble at the same distance does not replace the first.
        if (!complaint || otherDistance < distance) *this = {&other, otherDistance};
    }
};

/// A bubble dodges the opposite way to its neighbour, so that a row of them alternates up and down.
bool ShouldGoDown(const Complaint* left, const Complaint* right) {
    // A right neighbour that is already placed decides; otherwise the left one does, and with
    // neither placed the answer is up. For bubbles at x 0, 2 and 4 on one height, placed in that
    // order, this gives up, down, up.
    if (right && (right->GoUp || right->GoDown)) return right->GoUp;
    return left && left->GoUp;
}

}  // namespace

void SeatUpdater::Describe(Engine::Fields& fields) {
    fields.Required("showNotification", _showNotification);
}

void SeatUpdater::UpdateSeats(SeatSpan seats, const Seat* mainSeat) {
    // Every seat finishes a pass before any starts the next, so the last pass sees all that the others started.
    for (const Engine::Ref<Seat>& seat : seats) seat->ResetSeat();
    for (const Engine::Ref<Seat>& seat : seats) seat->PreUpdateSeat();
    for (const Engine::Ref<Seat>& seat : seats) seat->UpdateSeat();
    RaiseComplaints(seats, mainSeat);
    SeatsUpdated.Fire(seats);
}

void SeatUpdater::RaiseComplaints(SeatSpan seats, const Seat* mainSeat) {
    Complaints complaints;
    for (const Engine::Ref<Seat>& seat : seats) {
        if (auto complaint = seat->ComplainSeat()) complaints.push_back(std::move(complaint));
    }
    if (complaints.empty()) return;

    // Without a main seat the complaints stay in the order of the seats.
    if (mainSeat) SortNearestFirst(complaints, mainSeat->Owner().Position());
    CalculatePositions(complaints, mainSeat);
    // A separate loop, so that the hints of the whole batch are final before the first bubble is
    // shown.
    for (const auto& complaint : complaints) _showNotification->Fire(complaint);
}

void SeatUpdater::CalculatePositions(const Complaints& complaints, const Seat* mainSeat) {
    for (const auto& complaint : complaints) {
        CalculatePosition(*complaint, *complaint->Person().Entity(), mainSeat, complaints);
    }
}

void SeatUpdater::CalculatePosition(Complaint& complain, const People::TraitableEntity& entity, const Seat* mainSeat,
                                    const Complaints& complainNotificationDtos) {
    if (entity.GetSeat() == mainSeat) complain.IsMainSeat = true;

    NearestBubble left;
    NearestBubble right;
    for (const auto& other : complainNotificationDtos) {
        const Engine::Vector2 offset = PositionOf(*other) - entity.Owner().Position();
        const float distance = std::abs(offset.x);
        // The limits themselves still count as near: 3.0 across is a neighbour, 3.1 is not. A
        // bubble at the same x is on neither side, so it is skipped.
        if (other.get() == &complain || distance == 0 || distance > _xDistance || std::abs(offset.y) > _yDistance)
            continue;
        (offset.x < 0 ? left : right).Offer(*other, distance);
    }
    // A bubble with no neighbours gets no movement hints.
    if (!left.complaint && !right.complaint) return;

    // It moves sideways only towards a side with no neighbour; between two neighbours it just goes
    // up or down.
    if (!left.complaint) complain.MoveLeft = true;
    if (!right.complaint) complain.MoveRight = true;
    (ShouldGoDown(left.complaint, right.complaint) ? complain.GoDown : complain.GoUp) = true;
}

}  // namespace Seats
