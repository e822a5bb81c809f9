/*
 * Finds the components whose keys start with "MidProgress", gives each an id hashed from its
 * object's path, and lists them with the `MidGameLoader` if the scene has one.
 */
#include "game/Authoring/SaveIds.h"

#include <cstdint>
#include <map>

#include "engine/Core/Format.h"

namespace Authoring {

using Engine::Node;

namespace {

/// FNV-1a, kept positive. Saved games hold these numbers: it must never change.
int IdOf(const std::string& path) {
    std::uint32_t hash = 2166136261U;
    for (const unsigned char byte : path) hash = (hash ^ byte) * 16777619U;
    // The shift drops the lowest bit, which leaves 0 to 2147483647 and so fits an int.
    return static_cast<int>(hash >> 1U);
}

}  // namespace

void AssignSaveIds(SceneDraft& scene, const Node& level) {
    // Collected first, because `SetField` replaces the scene that `ForEachObject` is walking.
    std::vector<std::pair<std::string, std::string>> loaders;
    scene.ForEachObject([&loaders](const std::string& path, const Node& object) {
        for (const auto& [key, fields] : object.Entries()) {
            if (key.starts_with("MidProgress")) loaders.emplace_back(path, key);
        }
    });

    std::map<int, std::string> owners;
    Node references = Node::List();
    for (const auto& [path, component] : loaders) {
        // A suffix on the component's key becomes part of the name: "MidProgress#2" on "Bus" is
        // hashed as "Bus#2", so several loaders on one object can have ids of their own.
        const std::size_t hash = component.find('#');
        const std::string name = hash == std::string::npos ? path : path + component.substr(hash);
        const auto [owner, isNew] = owners.emplace(IdOf(name), name);
        if (!isNew)
            level.Fail(Engine::Format("'{0}' and '{1}' would share a save id; rename one", owner->second, name));
        scene.SetField(path, component, "id", owner->first);
        references.Append(SceneDraft::Reference(name));
    }
    if (const auto path = scene.FindComponent("MidGameLoader"))
        scene.SetField(*path, "MidGameLoader", "loaders", references);
}

}  // namespace Authoring
