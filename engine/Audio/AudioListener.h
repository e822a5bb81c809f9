#pragma once

/// The player's ears.
namespace Engine::AudioListener {

/// While paused, sounds hold their place, except those of sources that ignore the pause.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace Engine::AudioListener
