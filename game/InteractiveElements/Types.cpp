/*
 * Makes the components of this namespace known to the scene's type registry, in a single call that
 * takes the registry and adds them one by one.
 */
#include "game/InteractiveElements/Types.h"

#include "game/InteractiveElements/AchievementListeners.h"
#include "game/InteractiveElements/ActivateObjectInteractiveElementListener.h"
#include "game/InteractiveElements/AnimatorListeners.h"
#include "game/InteractiveElements/AudioInteractiveElementListener.h"
#include "game/InteractiveElements/DisableElementOnPlay.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/InteractiveElements/InteractiveElementUI.h"
#include "game/InteractiveElements/ParticleListeners.h"
#include "game/InteractiveElements/PunchListeners.h"

namespace InteractiveElements {

// The abstract bases InteractiveElementListener and InteractiveElementBinaryStateListener are
// absent, since they have pure virtual methods and no object of them can exist. Nothing here
// gathers types by itself, so a new concrete component needs its own line and its header above.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<InteractiveElement>();
    types.Add<InteractiveElementUI>();
    types.Add<ActivateObjectInteractiveElementListener>();
    types.Add<Animator2StatesInteractiveElementListener>();
    types.Add<AnimatorInteractiveElementListener>();
    types.Add<Particle2StateInteractiveElementListener>();
    types.Add<ParticleInteractiveElementListener>();
    types.Add<RotateInteractiveElementListener>();
    types.Add<ScaleInteractiveElementListener>();
    types.Add<InteractableElementAchievement>();
    types.Add<InteractableElementAchievementBall>();
    types.Add<InteractiveElementSandCastleAchievement>();
    types.Add<TrashElementAchievement>();
    types.Add<AudioInteractiveElementListener>();
    types.Add<DisableElementOnPlay>();
}

}  // namespace InteractiveElements
