/*
 * Passes the pause on to `Voices`, which holds one flag for all sources.
 */
#include "engine/Audio/AudioListener.h"

#include "engine/Audio/Voices.h"
#include "engine/Core/Global.h"

namespace Engine::AudioListener {

void SetPaused(bool paused) {
    Global<Voices>().SetPaused(paused);
}

bool IsPaused() {
    return Global<Voices>().IsPaused();
}

}  // namespace Engine::AudioListener
