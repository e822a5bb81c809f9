/*
 * Moves a marker a step towards a target, at a speed picked from the remaining distance, and shows
 * one of two arrows.
 */
#include "game/MovePerson/SeatMarker.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"

namespace MovePerson {

using namespace Engine;

void SeatMarker::Describe(Fields& fields) {
    fields.Optional("velocity", _velocity);
    fields.Optional("distanceDoubleSpeed", _distanceDoubleSpeed);
    fields.Optional("distanceInstant", _distanceInstant);
    fields.Required("normalArrow", _normalArrow);
    fields.Required("changeArrow", _changeArrow);
}

void SeatMarker::MoveTo(Vector2 finalPosition) {
    const float distance = Distance(Owner().Position(), finalPosition);
    // With the default values a marker 2.5 units away jumps, one 1.5 away glides at 40 units a
    // second and one 0.5 away at 20.
    if (distance > _distanceInstant) return Owner().SetPosition(finalPosition);
    const float speed = distance > _distanceDoubleSpeed ? 2 * _velocity : _velocity;
    Owner().SetPosition(MoveTowards(Owner().Position(), finalPosition, speed * Time::Delta()));
}

void SeatMarker::SetIcon(bool wouldChange) {
    _changeArrow->SetActive(wouldChange);
    _normalArrow->SetActive(!wouldChange);
}

}  // namespace MovePerson
