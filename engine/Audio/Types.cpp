/*
 * Makes the audio types known to the registry, clips with a function that loads them by name and
 * the rest as plain types. `Application` calls it while being constructed.
 */
#include "engine/Audio/Types.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/LowPassFilter.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddLoader<AudioClip>(&AudioClip::Load);
    types.Add<AudioMixer>();
    types.Add<AudioMixerGroup>();
    types.Add<AudioSource>();
    types.Add<LowPassFilter>();
}

}  // namespace Engine
