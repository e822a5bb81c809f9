/*
 * Gives a passenger its body: it resizes a kid's parts at creation, looks up the displayed name
 * and turns grabs, landings and dances into animator parameters. The grab, stand and sit hooks
 * each set a trigger and then run the base class's own step. The animator and the body parts are
 * optional and tested before use.
 */
#include "game/People/Person.h"

#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace People {
namespace {

constexpr int DanceCount = 3;

}  // namespace

void Person::Describe(Engine::Fields& fields) {
    TraitableEntity::Describe(fields);
    fields.Optional("bodyAnimator", _bodyAnimator);
    fields.Optional("legs", _legs);
    fields.Optional("body", _body);
    fields.Optional("face", _face);
    fields.Optional("kidBodyScale", _kidBodyScale);
    fields.Optional("kidFaceScale", _kidFaceScale);
    fields.Optional("selectedDance", _selectedDance);
}

void Person::OnCreate() {
    TraitableEntity::OnCreate();
    // Must run just once, because the leg shift is relative to the current position: a second call
    // would draw the legs up again.
    if (IsKid()) ShrinkToKid();
}

void Person::ShrinkToKid() {
    // A kid stands lower, so its legs are drawn up by as much to keep its feet on the ground.
    if (_legs) _legs->SetLocalPosition(_legs->LocalPosition() - _kidOffset);
    if (_body) _body->SetLocalScale(_kidBodyScale);
    if (_face) _face->SetLocalScale(_kidFaceScale);
}

Engine::PooledString Person::GetName() const {
    return Engine::PooledString(Services::Localization::LocalizationUtility::ViewValue(GetLocalizationKey()));
}

void Person::Dance() {
    if (_bodyAnimator) _bodyAnimator->SetBool(_selectedDance, true);
}

void Person::StopDance() {
    // Clears the flag named by the current choice, so a new dance must not be drawn between Dance
    // and StopDance, or the old flag stays set.
    if (_bodyAnimator) _bodyAnimator->SetBool(_selectedDance, false);
}

void Person::SetRandomDance() {
    // A draw of 2 selects "Dance02". The name must match a flag of the animator.
    _selectedDance = Engine::Format("Dance0{0}", Engine::Random::Range(1, DanceCount + 1));
}

void Person::Grabbed() {
    if (_bodyAnimator) _bodyAnimator->SetTrigger("Grabbed");
    TraitableEntity::Grabbed();
}

void Person::Standing() {
    if (_bodyAnimator) _bodyAnimator->SetTrigger("Placed");
    TraitableEntity::Standing();
}

void Person::Seated() {
    if (_bodyAnimator) _bodyAnimator->SetTrigger("Seated");
    TraitableEntity::Seated();
}

}  // namespace People
