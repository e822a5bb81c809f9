/*
 * Finds a baked clip by name and works out its length on demand. Loading only checks that the file
 * exists and tells `Voices` to expect the clip, which is prepared in a later update.
 */
#include "engine/Audio/AudioClip.h"

#include <filesystem>

#include "engine/Audio/SoundFile.h"
#include "engine/Audio/Voices.h"
#include "engine/Core/Folders.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    std::string path = Global<Folders>().baked + "/" + name + ".ogg";
    if (!std::filesystem::is_regular_file(path)) return nullptr;
    auto clip = std::make_unique<AudioClip>(std::move(path));
    Global<Voices>().Expect(*clip);
    return clip;
}

float AudioClip::Length() const {
    // Even the 0 of a damaged file is kept, so its error is logged once. 88200 frames at a rate of
    // 44100 give 2 seconds.
    if (_length) return *_length;
    const SoundFile file(_path);
    if (!file.IsOpen()) Log::Error("{0}: the sound is damaged", _path);
    _length = file.IsOpen() ? static_cast<float>(file.Frames()) / static_cast<float>(file.Rate()) : 0;
    return *_length;
}

}  // namespace Engine
