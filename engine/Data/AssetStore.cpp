/*
 * Loads an asset on the first request and hands out the same object afterwards. On a miss, `Get`
 * runs the loader registered for the type or, without one, builds the asset from its entry in a
 * YAML file, which `File` parses once. `_assets` owns the objects, while `_byName` only points to
 * them.
 */
#include "engine/Data/AssetStore.h"

#include <filesystem>
#include <set>

#include "engine/Core/Format.h"
#include "engine/Core/TypeName.h"
#include "engine/Data/ContentReader.h"
#include "engine/Data/Yaml.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {

Asset& AssetStore::Get(const Node& name, const std::type_info& type) {
    // The asset files share one set of names; each loader has its own.
    const TypeRegistry::AssetLoader* loader = Global<TypeRegistry>().FindLoader(type);
    const Key key{loader ? type : typeid(Asset), name.Text()};
    // Also finds an asset whose fields are still being read, which ends a cycle of references;
    // such an asset is not enabled yet.
    if (const auto found = _byName.find(key); found != _byName.end()) return *found->second;

    Asset* asset = nullptr;
    if (!loader) {
        asset = &LoadDescribed(key, name);
    } else if (std::unique_ptr<Asset> loaded = (*loader)(name.Text())) {
        asset = &Keep(key, std::move(loaded));
    } else {
        name.Fail(Format("there is no {0} '{1}'", TypeName(type), name.Text()));
    }
    // Comes after the fields are read, so an asset first loaded by one of those fields is enabled
    // before this one.
    asset->OnEnable();
    return *asset;
}

// Assets already loaded from this path stay as they are; later loads see the new entries.
void AssetStore::AddFile(const std::string& path, Node entries) {
    _files[path] = std::move(entries);
}

std::vector<std::string> AssetStore::ListNames() {
    std::vector<std::string> names;
    for (const std::string& path : ListContent("assets")) {
        for (const auto& [key, entry] : File(path).Entries()) {
            if (!key.starts_with('.')) names.push_back(Format("{0}/{1}", path, key));
        }
    }
    return names;
}

void AssetStore::Clear() {
    // An asset whose fields could not be read has lost its name, and was never enabled.
    std::set<const Asset*> enabled;
    for (const auto& [key, asset] : _byName) enabled.insert(asset);
    // Disables all of them before destroying any, so that `OnDisable` can still reach other
    // assets.
    for (std::size_t i = _assets.size(); i-- > 0;) {
        if (enabled.contains(_assets[i].get())) _assets[i]->OnDisable();
    }
    _byName.clear();
    while (!_assets.empty()) _assets.pop_back();
}

Asset& AssetStore::Keep(const Key& key, std::unique_ptr<Asset> asset) {
    asset->_name = key.second;
    return *(_byName[key] = _assets.emplace_back(std::move(asset)).get());
}

Asset& AssetStore::LoadDescribed(const Key& key, const Node& name) {
    const std::string& text = name.Text();
    const std::size_t slash = text.rfind('/');
    // `a/b/c` is the entry `c` of the file `a/b`. A name without a slash matches nothing.
    const Node* entry = slash == std::string::npos ? nullptr : File(text.substr(0, slash)).Find(text.substr(slash + 1));
    if (!entry) name.Fail(Format("there is no asset '{0}'", text));

    const Node& type = entry->Get("type");
    std::unique_ptr<Describable> created = Global<TypeRegistry>().Create(type.Text(), type);
    if (!dynamic_cast<Asset*>(created.get())) type.Fail(Format("'{0}' is not a type of asset", type.Text()));

    // Known by name before its fields are read, so that assets can refer to each other.
    Asset& asset = Keep(key, std::unique_ptr<Asset>(static_cast<Asset*>(created.release())));
    try {
        ContentReader().ReadFields(*entry, asset, "type");
    } catch (const ContentError& error) {
        // Takes back only the name. The object stays in `_assets`, since assets loaded meanwhile
        // may refer to it.
        _byName.erase(key);
        throw ContentError(Format("{0} of the asset '{1}'", error.what(), text));
    }
    return asset;
}

const Node& AssetStore::File(const std::string& path) {
    if (const auto found = _files.find(path); found != _files.end()) return found->second;
    const std::string file = ContentFile("assets", path);
    // A missing file is stored as an empty node, so the disk is not checked for it again.
    Node entries = std::filesystem::exists(file) ? LoadYaml(file) : Node();
    return _files[path] = std::move(entries);
}

}  // namespace Engine
