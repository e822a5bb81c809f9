/*
 * Registers the input module's own types with the registry handed in, and its interactions and
 * composites, each under a name, with the global input registry.
 */
#include "engine/Input/Types.h"

#include "engine/Core/Global.h"
#include "engine/Input/ControlSchemes.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/InputRegistry.h"
#include "engine/Input/PlayerInput.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<ControlSchemes>();
    types.Add<InputAction>();
    types.Add<PlayerInput>();

    // Unlike `types`, this registry is not passed in but is the shared global one.
    auto& registry = Global<InputRegistry>();
    registry.AddInteraction<ReleaseInteraction>("Release");
    registry.AddInteraction<TapInteraction>("Tap");
    registry.AddInteraction<HoldInteraction>("Hold");
    registry.AddComposite<DirectionsComposite>("Directions");
}

}  // namespace Engine
