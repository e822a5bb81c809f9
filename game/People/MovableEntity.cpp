/*
 * Places a movable thing on a seat, poses it and takes it off again. Creation prepares the
 * effects, hooks PersonDown to the people-down trigger and records the base scale with its mirror
 * image. PersonDown only announces and marks the departure; GoDown is the separate step that frees
 * the seat and starts the vanishing. The seat reference links the methods: it decides the pose
 * after a drop, the mirroring and whether a departure counts.
 */
#include "game/People/MovableEntity.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Fields.h"
#include "game/People/PersonGoDown.h"
#include "game/Seats/Seat.h"
#include "game/Utils/VariableSortingOrder.h"

namespace People {
namespace {

/// A seat whose right axis has less x than this faces left.
constexpr float FacingLeft = -0.1F;

}  // namespace

void MovableEntity::Describe(Engine::Fields& fields) {
    fields.Optional("name", _name);
    fields.Optional("canBeMoved", _canBeMoved);
    fields.Required("personGoDown", _personGoDown);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Required("personGoDownEvent", _personGoDownEvent);
    fields.Optional("collider2D", _collider2D);

    _effects.Describe(fields);
    fields.Optional("variableSortingOrder", _variableSortingOrder);
    fields.Optional("variableSortingOrderItem", _variableSortingOrderItem);
    fields.Optional("affectedPersonIndicator", _affectedPersonIndicator);
    fields.Optional("affectedPersonIndicatorNegative", _affectedPersonIndicatorNegative);
}

void MovableEntity::OnCreate() {
    _effects.Prepare();
    _triggerPeopleDown->Register(this, &MovableEntity::PersonDown);
    _basePersonScale = Owner().LocalScale();
    _flippedBasePersonScale = {-_basePersonScale.x, _basePersonScale.y};
}

void MovableEntity::Sit(Seat& seat) {
    _seat = seat;
    Owner().SetPosition(AdjustPosition(seat, seat.SeatPosition()));
}

void MovableEntity::LeaveSeat() {
    // Emptying needs the reference, so it comes before the reference is dropped.
    if (_seat) _seat->EmptySeat();
    _seat = nullptr;
}

void MovableEntity::MoveTo(Engine::Vector2 position) {
    Owner().SetPosition(position);
}

bool MovableEntity::IsDown() const {
    return _personGoDown->GoDown();
}

void MovableEntity::PersonDown() {
    // The trigger can fire while this entity has no seat or its ride is not over; in both cases
    // nothing changes.
    if (!_seat || !IsDown()) return;
    _personGoDownEvent->Fire(this);
    if (_collider2D) _collider2D->SetEnabled(false);
    _willGoDown = true;
}

void MovableEntity::GoDown() {
    // Going through OccupiedSeat keeps a seat that now holds another entity from being emptied.
    if (Seat* seat = OccupiedSeat()) seat->EmptySeat();
    _effects.Vanish();
}

Seat* MovableEntity::OccupiedSeat() const {
    // Both sides must agree: if the seat names another entity, the answer is null although _seat
    // is still set.
    return _seat && _seat->GetEntity() == this ? _seat.Get() : nullptr;
}

void MovableEntity::PressAnimation(bool grabbed, bool swapped, bool playSound) {
    if (grabbed) {
        Grabbed();
        if (playSound) _effects.PressGrabSound();
        return;
    }

    SetAngle(0);
    // Having no seat counts as standing, just like a standing place.
    if (_seat && !_seat->IsStandingPlace()) {
        Seated();
    } else {
        Standing();
    }
    if (playSound) _effects.PlayDropSound(swapped);
}

void MovableEntity::PressTween() {
    // With a base scale of (1, 1) and a seat that faces left, the squash is given (-1, 1), so the
    // mirroring is kept.
    _effects.Squash(Flip() ? _flippedBasePersonScale : _basePersonScale);
}

bool MovableEntity::Flip() const {
    // A right axis with x = -1 flips; x = 0 or -0.05 does not, so a seat turned upright is not
    // flipped by rounding.
    return _seat && _seat->Owner().Right().x < FacingLeft;
}

void MovableEntity::SetMirrored(bool mirrored) {
    Owner().SetLocalScale(mirrored ? _flippedBasePersonScale : _basePersonScale);
}

void MovableEntity::SetAngle(float degrees) {
    Owner().SetRotation(degrees);
}

void MovableEntity::UpdateSortingLayer(Engine::SortingLayer sortingLayerId) {
    for (const auto& sorter : {_variableSortingOrder, _variableSortingOrderItem}) {
        if (sorter) sorter->UpdateSortingLayer(sortingLayerId);
    }
}

void MovableEntity::DisplayAffectedPersonIndicator(bool display, bool positive) {
    // At most one of the two is on: display without positive shows the negative one, and no
    // display hides both.
    if (_affectedPersonIndicator) _affectedPersonIndicator->SetActive(display && positive);
    if (_affectedPersonIndicatorNegative) _affectedPersonIndicatorNegative->SetActive(display && !positive);
}

}  // namespace People
