/*
 * Adds the component and mode types of this feature to the registry it is given, all in one call.
 */
#include "game/MovePerson/Types.h"

#include "game/MovePerson/MoveBlocksAndPeopleMode.h"
#include "game/MovePerson/ObjectOnlySeatHighlight.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/PersonSelector.h"
#include "game/MovePerson/SeatMarker.h"
#include "game/MovePerson/SideWalk.h"
#include "game/MovePerson/SitEveryone.h"
#include "game/MovePerson/TouchSelectedAppearAnimation.h"

namespace MovePerson {

void RegisterTypes(Engine::TypeRegistry& types) {
    // Has no include of its own above; its declaration arrives through one of the other headers,
    // so take care when trimming them.
    types.Add<MovePeopleMode>();
    types.Add<MoveBlocks::MoveBlocksAndPeopleMode>();
    types.Add<ObjectOnlySeatHighlight>();
    types.Add<PeopleQueue>();
    types.Add<PersonSelector>();
    types.Add<SeatMarker>();
    types.Add<SideWalk>();
    types.Add<SitEveryone>();
    types.Add<TouchSelectedAppearAnimation>();
}

}  // namespace MovePerson
