/*
 * Adds the animator, its controller and the particle system to the registry that the caller passes
 * in.
 */
#include "engine/Motion/Types.h"

#include "engine/Motion/Animator.h"
#include "engine/Motion/AnimatorController.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {

void RegisterMotionTypes(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<AnimatorController>();
    types.Add<ParticleSystem>();
}

}  // namespace Engine
