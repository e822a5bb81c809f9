#pragma once

#include <map>
#include <span>

#include "engine/Scene/Asset.h"
#include "game/MidProgress/MidProgressLoaderBase.h"

namespace MidProgress {

/// The loaders of the level being played, by id.
class MidProgressLoaderRepository : public Engine::Asset {
public:
    /// Of two loaders that share an id the first is kept, and the clash is logged.
    void AddAllLoaders(std::span<const Engine::Ref<MidProgressLoaderBase>> loaders);
    void CleanAllLoaders() { _loadersDictionary.clear(); }
    /// None when the level has no such loader, or no longer has it.
    Engine::Ref<MidProgressLoaderBase> GetLoaderById(int id) const;

private:
    void OnDisable() override { CleanAllLoaders(); }

    std::map<int, Engine::Ref<MidProgressLoaderBase>> _loadersDictionary;
};

}  // namespace MidProgress
