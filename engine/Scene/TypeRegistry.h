#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Core/Node.h"
#include "engine/Scene/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// What content can name: classes, assets that are not written in YAML, and kinds of scene file.
class TypeRegistry {
public:
    /// Answers none when there is no asset of that name.
    using AssetLoader = std::function<std::unique_ptr<Asset>(const std::string& name)>;
    /// Turns a file in a format of its own into an ordinary scene, with its templates written out.
    using SceneFormat = std::function<Node(const Node& file)>;

    /// A component, an asset or a record, under its class's name without the namespace.
    template <class T>
    void Add() {
        AddFactory(typeid(T), []() -> std::unique_ptr<Describable> {
            if constexpr (std::is_base_of_v<Component, T>) {
                return Component::Make<T>();
            } else {
                return std::make_unique<T>();
            }
        });
    }

    /// Assets of class `T` come from this function, not from the asset files.
    template <class T>
    void AddLoader(AssetLoader loader) {
        _loaders[typeid(T)] = std::move(loader);
    }

    /// Scenes named "`folder`/name" are read from that folder of the content, in this format.
    void AddSceneFormat(const std::string& folder, SceneFormat format) { _sceneFormats[folder] = std::move(format); }

    /// Errors are reported at `where`.
    std::unique_ptr<Describable> Create(std::string_view typeName, const Node& where) const;
    const AssetLoader* FindLoader(const std::type_info& type) const;
    const SceneFormat* FindSceneFormat(const std::string& folder) const;

private:
    using Factory = std::unique_ptr<Describable> (*)();

    void AddFactory(const std::type_info& type, Factory factory);

    std::map<std::string, Factory, std::less<>> _factories;
    std::map<std::type_index, AssetLoader> _loaders;
    std::map<std::string, SceneFormat> _sceneFormats;
};

}  // namespace Engine
