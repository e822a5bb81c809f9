/*
 * Adds the classes of the `People` namespace, with its `Actions` and `Objects` parts, to the type
 * registry. The trait classes are not covered: `Traits::RegisterTypes` adds them, and this
 * function does not call it.
 */
#include "game/People/Types.h"

#include "game/People/BaseDresser.h"
#include "game/People/FollowMouse.h"
#include "game/People/MovableObject.h"
#include "game/People/MovableObjectWithFace.h"
#include "game/People/PeopleConfig.h"
#include "game/People/PeopleDresser.h"
#include "game/People/PeopleIdleAnim.h"
#include "game/People/PeopleNamerAndAge.h"
#include "game/People/PeopleRandomTraits.h"
#include "game/People/PeopleRepository.h"
#include "game/People/Person.h"
#include "game/People/PersonAction.h"
#include "game/People/PersonGoDown.h"
#include "game/People/PersonShape.h"
#include "game/People/PersonStopHandler.h"
#include "game/People/SwapTraitsOnStop.h"
#include "game/People/TraitHornAnim.h"

namespace People {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<Actions::GetDirtySeatOnGoDown>();
    types.Add<Actions::PersonAction>();
    types.Add<BaseDresser>();
    types.Add<FollowMouse>();
    types.Add<MovableObjectWithFace>();
    types.Add<Objects::MovableObject>();
    types.Add<PeopleConfig>();
    types.Add<PeopleDresser>();
    types.Add<PeopleIdleAnim>();
    types.Add<PeopleNamerAndAge>();
    types.Add<PeopleRandomTraits>();
    types.Add<PeopleRepository>();
    types.Add<Person>();
    // Listed apart from `PersonShape` because the two are not interchangeable:
    // `GangTrait::UpdateTrait` casts the assigned shape to `PersonGang` and treats a plain
    // `PersonShape` as no gang.
    types.Add<PersonGang>();
    types.Add<PersonGoDown>();
    types.Add<PersonShape>();
    types.Add<PersonStopHandler>();
    types.Add<SwapTraitsOnStop>();
    types.Add<TraitHornAnim>();
}

}  // namespace People
