/*
 * Offsets a traitable entity where it stands and switches its shadow with the pose: off on a
 * pick-up, on again after either kind of drop. The pose overrides also call TraitableEntity, so
 * its own handling still runs.
 */
#include "game/People/MovableObjectWithFace.h"

#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace People {

void MovableObjectWithFace::Describe(Engine::Fields& fields) {
    TraitableEntity::Describe(fields);
    fields.Optional("offset", _offset);
    fields.Required("objectShadow", _objectShadow);
}

Engine::PooledString MovableObjectWithFace::GetName() const {
    return Engine::PooledString(Services::Localization::LocalizationUtility::ViewValue(_name));
}

void MovableObjectWithFace::MoveTo(Engine::Vector2 position) {
    TraitableEntity::MoveTo(position + _offset);
}

Engine::Vector2 MovableObjectWithFace::AdjustPosition(const Seat& seat, Engine::Vector2 position) const {
    // The offset goes in first, so the base adjusts the shifted point.
    return TraitableEntity::AdjustPosition(seat, seat.IsStandingPlace() ? position + _offset : position);
}

void MovableObjectWithFace::Grabbed() {
    _objectShadow->SetActive(false);
    TraitableEntity::Grabbed();
}

void MovableObjectWithFace::Standing() {
    // MovableEntity::Standing is empty, unlike Grabbed and Seated, so the squash is asked for
    // here.
    PressTween();
    _objectShadow->SetActive(true);
    TraitableEntity::Standing();
}

void MovableObjectWithFace::Seated() {
    _objectShadow->SetActive(true);
    TraitableEntity::Seated();
}

}  // namespace People
