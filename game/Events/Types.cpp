/*
 * Adds the event and variable assets to the engine's type registry in one call.
 */
#include "game/Events/Types.h"

#include "game/Events/Events.h"
#include "game/Events/Variables.h"

namespace Events {

// Only concrete classes are listed. The templates beneath them, BaseEventOf and NumberVariable,
// have no entry, so a new payload or number type needs a named class first.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<BaseEvent>();
    types.Add<BoolEvent>();
    types.Add<IntEvent>();
    types.Add<FloatEvent>();
    types.Add<VectorEvent>();
    types.Add<SeatEvent>();
    types.Add<PersonEvent>();
    types.Add<MovableEntityEvent>();
    types.Add<ObjectParentEvent>();
    types.Add<PersonScoredEvent>();
    types.Add<UIMenuEvent>();
    types.Add<NotificationEvent>();

    types.Add<BoolVariable>();
    types.Add<IntVariable>();
    types.Add<FloatVariable>();
    types.Add<StringVariable>();
    types.Add<StringListVariable>();
}

}  // namespace Events
