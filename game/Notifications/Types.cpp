/*
 * Adds the types of this namespace to the engine's type registry in a single call. A further type
 * needs its header included here, since Add is given the type itself, and a line of its own in
 * RegisterTypes.
 */
#include "game/Notifications/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "game/Notifications/DialogNotification.h"
#include "game/Notifications/KeepOnScreen.h"
#include "game/Notifications/NotificationBus.h"
#include "game/Notifications/NotificationType.h"
#include "game/Notifications/PersonTutorials.h"
#include "game/Notifications/ScoreNotification.h"
#include "game/Notifications/TextAnimSound.h"

namespace Notifications {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<DialogNotification>();
    types.Add<KeepOnScreen>();
    types.Add<NotificationBus>();
    types.Add<NotificationType>();
    types.Add<PersonFirstTutorial>();
    types.Add<PersonPinchToZoomTutorial>();
    types.Add<ScoreNotification>();
    types.Add<TextAnimSound>();
}

}  // namespace Notifications
