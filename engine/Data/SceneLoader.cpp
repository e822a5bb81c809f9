/*
 * Replaces the scene in two halves: `Describe` turns a file into a node tree, and `Swap` unloads
 * the old scene and builds the new one from that tree. `Advance` does one half per call for a
 * scene asked for with `Load`, while `LoadNow` does both at once.
 */
#include "engine/Data/SceneLoader.h"

#include <filesystem>
#include <utility>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Data/Builder.h"
#include "engine/Data/Expansion.h"
#include "engine/Data/Yaml.h"
#include "engine/Scene/TypeRegistry.h"
#include "engine/Scene/World.h"

namespace Engine {
namespace {

std::string FolderOf(const std::string& sceneName) {
    // Without a slash `find` gives npos, so "menu" comes back whole; "levels/x" gives "levels".
    return sceneName.substr(0, sceneName.find('/'));
}

}  // namespace

void SceneLoader::Load(std::string name) {
    _requested = std::move(name);
    // Drops what was read for an earlier request, so the latest `Load` wins and its reading starts
    // over.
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
    // Both are emptied before `Swap` runs, so a `Load` called by a listener during the swap stays
    // as the next request.
    Swap(*std::exchange(_requested, std::nullopt), *std::exchange(_described, std::nullopt));
}

bool SceneLoader::Exists(const std::string& name) const {
    return std::filesystem::exists(PathOf(name));
}

std::string SceneLoader::PathOf(const std::string& name) const {
    // A redirection changes only where the file lies; `Describe` still picks the format by the
    // scene's name.
    if (const auto redirected = _redirections.find(name); redirected != _redirections.end()) return redirected->second;
    const std::string folder = FolderOf(name);
    const bool hasFormat = Global<TypeRegistry>().FindSceneFormat(folder) != nullptr;
    return hasFormat ? ContentFile(folder, name.substr(folder.size() + 1)) : ContentFile("scenes", name);
}

Node SceneLoader::Describe(const std::string& name) const {
    const TypeRegistry::SceneFormat* format = Global<TypeRegistry>().FindSceneFormat(FolderOf(name));
    const Node file = LoadYaml(PathOf(name));
    if (file.IsNull()) throw ContentError(Format("{0}: the scene is empty", PathOf(name)));
    return format ? (*format)(file) : ExpandObject(file);
}

void SceneLoader::Swap(const std::string& name, const Node& description) {
    Global<World>().UnloadScene();
    Unloaded.Fire();
    Log::Info("Scene {0}", name);
    // Set before building, so code that runs meanwhile already sees the new name in
    // `CurrentScene`.
    _current = name;
    Activate(BuildInactive(description, name, nullptr), description);
    Loaded.Fire();
}

}  // namespace Engine
