/*
 * Indexes the level's loaders by save id, so that an id in a record leads to its loader.
 */
#include "game/MidProgress/MidProgressLoaderRepository.h"

#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"

namespace MidProgress {

void MidProgressLoaderRepository::AddAllLoaders(std::span<const Engine::Ref<MidProgressLoaderBase>> loaders) {
    for (const auto& loader : loaders) {
        // emplace does not overwrite: if two loaders both have id 7, the second insert fails and
        // kept points at the first.
        const auto [kept, isNew] = _loadersDictionary.emplace(loader->ID(), loader);
        if (isNew) continue;
        Engine::Log::Error("{0} and {1} share the save id {2}", kept->second->Owner().Path(), loader->Owner().Path(),
                           loader->ID());
    }
}

Engine::Ref<MidProgressLoaderBase> MidProgressLoaderRepository::GetLoaderById(int id) const {
    const auto found = _loadersDictionary.find(id);
    return found == _loadersDictionary.end() ? nullptr : found->second;
}

}  // namespace MidProgress
