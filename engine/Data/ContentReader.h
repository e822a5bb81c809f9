#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Scene/Reader.h"

namespace Engine {

/// Resolves the names in content: assets through the store, objects among those built together.
class ContentReader final : public Reader {
public:
    /// Lets references find this object.
    void AddObject(SceneObject& object) { _objects[object.Name()].push_back(&object); }
    /// The object whose components are read next.
    void SetCurrent(SceneObject& object) { _current = &object; }

    SceneObject& FindObject(const Node& node, std::string_view path) override;

private:
    Asset& FindAsset(const Node& name, const std::type_info& type) override;
    std::unique_ptr<Describable> Create(const Node& typeName) override;

    std::unordered_map<std::string_view, std::vector<SceneObject*>> _objects;
    SceneObject* _current = nullptr;
};

}  // namespace Engine
