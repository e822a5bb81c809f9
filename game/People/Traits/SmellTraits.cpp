/*
 * Judges a seat by the smells around it. `UpdateTrait` scans the nearby seats with `Smells`, which
 * pairs each switch with the marker trait it looks for, so a switch that is off lets its smell
 * pass.
 */
#include "game/People/Traits/SmellTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"
#include "game/People/Traits/SportStandsTraits.h"

namespace People::Traits {

void DoesntLikeSmells::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("badSmells", _badSmells);
    fields.Optional("cologneSmell", _cologneSmell);
    fields.Optional("smokeSmell", _smokeSmell);
    fields.Optional("nachosSmell", _nachosSmell);
}

void DoesntLikeSmells::UpdateTrait(Seat& seat) {
    const auto smells = [this](const Person& person) { return Smells(person); };
    // A cold short-circuits the scan, so the trait is met whatever the neighbours smell of.
    _someoneSmells = !Me(seat).HasTrait<HasACold>() && AnyPerson(Nearby(seat), smells);
    ScoreIf(!_someoneSmells);
}

bool DoesntLikeSmells::Smells(const Person& person) const {
    return (_badSmells && person.HasTrait<SmellsBad>()) || (_cologneSmell && person.HasTrait<SmellsLIkeCologne>()) ||
           (_smokeSmell && person.HasTrait<SmellsLikeSmoke>()) ||
           (_nachosSmell && person.HasTrait<SportStands::IEatNachos>());
}

}  // namespace People::Traits
