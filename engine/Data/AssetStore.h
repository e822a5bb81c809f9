#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Core/Node.h"
#include "engine/Scene/Asset.h"

namespace Engine {

/// Owns the assets, loading each when it is first asked for; reached as `Global<AssetStore>()`.
class AssetStore {
public:
    /// Throws a `ContentError`, reported at `name`, when there is no such asset.
    Asset& Get(const Node& name, const std::type_info& type);

    template <class T>
    T& Get(const Node& name) {
        auto* typed = dynamic_cast<T*>(&Get(name, typeid(T)));
        if (!typed) name.Fail("'" + name.Text() + "' is an asset of another type");
        return *typed;
    }

    /// Makes `entries` the asset file at `path`, in place of what the content folder holds there.
    void AddFile(const std::string& path, Node entries);
    /// The name of every asset in the content folder's asset files.
    std::vector<std::string> ListNames();

    /// Disables and destroys every asset, newest first.
    void Clear();

private:
    using Key = std::pair<std::type_index, std::string>;

    Asset& Keep(const Key& key, std::unique_ptr<Asset> asset);
    Asset& LoadDescribed(const Key& key, const Node& name);
    const Node& File(const std::string& path);

    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<Key, Asset*> _byName;
    std::map<std::string, Node> _files;
};

/// The asset of this name, for code that is not handed it by a field.
template <class T>
T& GetAsset(const std::string& name) {
    return Global<AssetStore>().Get<T>(Node(name));
}

}  // namespace Engine
