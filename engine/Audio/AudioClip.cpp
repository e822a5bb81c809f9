#include "engine/Audio/AudioClip.h"

#include "engine/Audio/SoundFile.h"
#include "engine/Core/Folders.h"
#include "engine/Core/Global.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    std::string path = Global<Folders>().baked + "/" + name + ".ogg";
    const SoundFile file(path);
    if (!file.IsOpen()) return nullptr;
    const float length = static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
    return std::make_unique<AudioClip>(std::move(path), length);
}

}  // namespace Engine
