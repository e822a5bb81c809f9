/*
 * Keeps the set of entities that show an indicator on behalf of the entity passed to Update. A
 * passenger marks the people its traits name, the entities of its bag trait and its gangs; an
 * owned item marks its owner; anything else clears the set. Each case builds a new list and hands
 * it to Replace, which alone changes _marks and the indicators.
 */
#include "game/MovePerson/AffectedIndicators.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "game/People/MovableObject.h"
#include "game/People/Person.h"
#include "game/People/PersonShape.h"
#include "game/People/Traits/CompanyTraits.h"
#include "game/People/Traits/OfficeTraits.h"

namespace MovePerson {

using namespace People;
using namespace People::Traits;

namespace {

bool WantsNear(const Trait& trait) {
    // Such a trait decides for itself; any other counts as wanting the person near unless it is an
    // ICantStandPerson.
    if (const auto* nextToObject = dynamic_cast<const Office::IWantToBeNextToObject*>(&trait))
        return nextToObject->WantToBeNextToObject();
    return !trait.Is<ICantStandPerson>();
}

}  // namespace

void AffectedIndicators::Update(MovableEntity* movableEntity) {
    const auto* item = dynamic_cast<const Objects::MovableObject*>(movableEntity);
    if (const auto* person = dynamic_cast<const TraitableEntity*>(movableEntity)) {
        UpdateForPassenger(*person);
    } else if (item && item->GetOwner()) {
        UpdateForOwner(*item->GetOwner());
    } else {
        Clear();
    }
}

void AffectedIndicators::Clear() {
    Replace({});
}

void AffectedIndicators::UpdateForPassenger(const TraitableEntity& person) {
    Marks newEntities;
    // Named people go first because Add keeps the first sign: someone unwanted here stays unwanted
    // even as a gang member.
    AddNamedPeople(person, newEntities);
    ShowAffected<IPlaceMyBagNextToMe>(person, newEntities);
    // A missing gang returns before Replace, so the marks on screen stay as they were.
    if (!AddGang<IWantToBeWithGang>(person, newEntities) ||
        !AddGang<Office::IWantToBeWithGangTier3>(person, newEntities))
        return Engine::Log::Error("NO GANG IN {0}", person.GetName());
    Replace(std::move(newEntities));
}

void AffectedIndicators::UpdateForOwner(MovableEntity& owner) {
    // If the owner is already marked, the other marks stay too, and all of them turn positive.
    Marks marks = Contains(_marks, &owner) ? _marks : Marks{{owner}};
    for (Mark& mark : marks) mark.positive = true;
    Replace(std::move(marks));
}

// Goes from {A+, B+} to {B-, C+} by hiding A, showing B again with its new sign and showing C. A
// mark whose entity and sign are both unchanged gets no call.
void AffectedIndicators::Replace(Marks marks) {
    for (const Mark& old : _marks) {
        if (old.entity && !Contains(marks, old.entity.Get())) old.entity->DisplayAffectedPersonIndicator(false, false);
    }
    for (const Mark& mark : marks) {
        if (mark.entity && std::ranges::find(_marks, mark) == _marks.end())
            mark.entity->DisplayAffectedPersonIndicator(true, mark.positive);
    }
    _marks = std::move(marks);
}

bool AffectedIndicators::Contains(const Marks& marks, const MovableEntity* entity) {
    return std::ranges::any_of(marks, [entity](const Mark& mark) { return mark.entity == entity; });
}

void AffectedIndicators::Add(Marks& marks, MovableEntity* entity, bool positive) {
    if (entity && !Contains(marks, entity)) marks.push_back({entity, positive});
}

void AffectedIndicators::AddNamedPeople(const TraitableEntity& person, Marks& newEntities) {
    for (const TraitExtra* extra : person.GetTraitsExtra<Wedding::PersonTrait>())
        Add(newEntities, extra->Person.Get(), WantsNear(*extra->Trait));
}

template <class T>
void AffectedIndicators::ShowAffected(const TraitableEntity& person, Marks& newEntities) {
    const T* trait = person.GetTrait<T>();
    if (!trait) return;
    for (const auto& entity : person.GetAdditionalMovableEntities(*trait)) Add(newEntities, entity.Get());
}

// Having no trait counts as success, so that the caller goes on to the next gang trait.
template <class T>
bool AffectedIndicators::AddGang(const TraitableEntity& person, Marks& newEntities) {
    const T* trait = person.GetTrait<T>();
    if (!trait) return true;
    const auto* gang = dynamic_cast<const PersonGang*>(person.GetAdditionalShape(*trait));
    if (!gang) return false;
    for (const auto& member : gang->People()) Add(newEntities, member.Get());
    return true;
}

}  // namespace MovePerson
