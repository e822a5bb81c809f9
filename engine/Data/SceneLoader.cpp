#include "engine/Data/SceneLoader.h"

#include <utility>

#include "engine/Core/Global.h"
#include "engine/Data/Builder.h"
#include "engine/Data/Expansion.h"
#include "engine/Data/Yaml.h"
#include "engine/Scene/TypeRegistry.h"
#include "engine/Scene/World.h"

namespace Engine {

void SceneLoader::Load(std::string name) {
    _requested = std::move(name);
    _described.reset();
}

void SceneLoader::LoadNow(const std::string& name) {
    Swap(name, Describe(name));
}

void SceneLoader::Advance() {
    if (!_requested) return;
    if (!_described) {
        _described = Describe(*_requested);
        return;
    }
    Swap(*std::exchange(_requested, std::nullopt), *std::exchange(_described, std::nullopt));
}

Node SceneLoader::Describe(const std::string& name) const {
    const std::string folder = name.substr(0, name.find('/'));
    const TypeRegistry::SceneFormat* format = Global<TypeRegistry>().FindSceneFormat(folder);

    std::string path = format ? ContentFile(folder, name.substr(folder.size() + 1)) : ContentFile("scenes", name);
    if (const auto redirected = _redirections.find(name); redirected != _redirections.end()) path = redirected->second;

    const Node file = LoadYaml(path);
    return ExpandObject(format ? (*format)(file) : file);
}

void SceneLoader::Swap(const std::string& name, const Node& description) {
    Global<World>().UnloadScene();
    Unloaded.Fire();
    _current = name;
    Activate(BuildInactive(description, name, nullptr), description);
    Loaded.Fire();
}

}  // namespace Engine
