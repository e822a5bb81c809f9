#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/Core/Node.h"

namespace Authoring {

/// A scene's description while it is being put together. Paths lead down from its top; the top itself is "".
class SceneDraft {
public:
    explicit SceneDraft(const Engine::Node& scene);

    const Engine::Node& Description() const { return _scene; }

    /// Adds the object at `path`, or overrides the one that is there.
    void Override(const std::string& path, const Engine::Node& object);
    void SetField(const std::string& path, const std::string& component, const std::string& field, Engine::Node value);

    /// The full path for one that begins at any object. A lone name that is not there yet means the top level.
    std::string Resolve(const std::string& path, const Engine::Node& where) const;
    std::optional<std::string> FindComponent(const std::string& type) const;
    void ForEachObject(const std::function<void(const std::string& path, const Engine::Node& object)>& visit) const;

    /// How a field names the object at `path` from anywhere in the scene.
    static std::string Reference(const std::string& path);

private:
    Engine::Node _scene;
};

/// An object, or an override of one, with a single component.
Engine::Node ObjectWith(const std::string& component, std::vector<Engine::Node::Entry> fields);

/// Fails on any key of `map` that is not among the known ones.
void RejectUnknownKeys(const Engine::Node& map, std::initializer_list<std::string_view> known);

}  // namespace Authoring
