/*
 * Gives traits that depend on an assigned entity or group a checked way to fetch it, and judges
 * gangs on top of that. The assignment is looked up on the passenger by trait, since the trait
 * asset itself is shared.
 */
#include "game/People/Traits/TraitBases.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "game/People/Person.h"
#include "game/People/PersonShape.h"

namespace People::Traits {

MovableEntity* Wedding::PersonTrait::RequireOther(const Seat& seat) const {
    MovableEntity* other = Me(seat).GetAdditionalEntity(*this);
    // The error is only logged; callers still receive null and must handle it.
    if (!other) ReportNobodyAssigned(seat);
    return other;
}

void Wedding::PersonTrait::ReportNobodyAssigned(const Seat& seat) const {
    Engine::Log::Error("Person --> {0} doesn't have a person assigned on trait {1}", Me(seat).GetName(), Name());
}

const PersonShape* Wedding::FamilyTrait::RequireShape(const Seat& seat) const {
    const PersonShape* shape = Me(seat).GetAdditionalShape(*this);
    if (!shape)
        Engine::Log::Error("Shape --> {0} doesn't have a shape assigned on trait {1}", Me(seat).GetName(), Name());
    return shape;
}

void GangTrait::UpdateTrait(Seat& seat) {
    // The cast yields null both when no shape is assigned and when the shape is not a gang.
    const auto* gang = dynamic_cast<const PersonGang*>(Me(seat).GetAdditionalShape(*this));
    if (!gang) Engine::Log::Error("NO GANG IN {0}", Me(seat).GetName());

    const auto isSeated = [](const Engine::Ref<Person>& member) { return member->GetSeat() != nullptr; };
    // Without a gang this is false, so the trait scores its minimum but `CanComplain` keeps it
    // silent.
    _allSeated = gang && std::all_of(gang->People().begin(), gang->People().end(), isSeated);
    ScoreIf(gang && IsTogether(seat, *gang));
}

}  // namespace People::Traits
