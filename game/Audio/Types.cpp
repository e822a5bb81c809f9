/*
 * Registers the audio singletons and the audio settings with the engine's type registry, one `Add`
 * for each type.
 */
#include "game/Audio/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "game/Audio/AudioSettings.h"
#include "game/Audio/FXSingleton.h"
#include "game/Audio/MusicSingleton.h"

namespace Audio {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<FXSingleton>();
    types.Add<MusicSingleton>();
    types.Add<Settings::AudioSettings>();
}

}  // namespace Audio
