/*
 * Adds seat signals and an offset for standing places to the plain movable entity. ObjectSit fires
 * after the base has set seat and position, while ObjectStandUp fires before the base acts on the
 * seat.
 */
#include "game/People/MovableObject.h"

#include "engine/Scene/Fields.h"
#include "game/People/Person.h"
#include "game/Seats/Seat.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace People::Objects {

void MovableObject::Describe(Engine::Fields& fields) {
    MovableEntity::Describe(fields);
    fields.Optional("owner", _owner);
    fields.Optional("offset", _offset);
}

Engine::PooledString MovableObject::GetName() const {
    return Engine::PooledString(Services::Localization::LocalizationUtility::ViewValue(_name));
}

void MovableObject::Sit(Seat& seat) {
    MovableEntity::Sit(seat);
    ObjectSit.Fire(seat);
}

void MovableObject::LeaveSeat() {
    // The base clears the seat, so firing afterwards would send null.
    ObjectStandUp.Fire(GetSeat());
    MovableEntity::LeaveSeat();
}

void MovableObject::MoveTo(Engine::Vector2 position) {
    MovableEntity::MoveTo(position + _offset);
}

void MovableObject::GoDown() {
    ObjectStandUp.Fire(GetSeat());
    MovableEntity::GoDown();
}

Engine::Vector2 MovableObject::AdjustPosition(const Seat& seat, Engine::Vector2 position) const {
    // With an offset of (0, 0.2), the anchor (1, 1) becomes (1, 1.2) in a standing place and stays
    // (1, 1) otherwise.
    return seat.IsStandingPlace() ? position + _offset : position;
}

}  // namespace People::Objects
