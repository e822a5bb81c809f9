#pragma once

#include "engine/Core/Node.h"
#include "engine/Scene/Asset.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// A file of content/templates/ from which the game makes objects while it runs.
/// References inside a copy reach assets and the copy's own objects, nothing else.
class Template final : public Asset {
public:
    explicit Template(Node expanded) : _description(std::move(expanded)) {}

    /// A copy where the template puts it, relative to `parent`.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A copy at a world position.
    SceneObject& Instantiate(Vector2 position, SceneObject* parent = nullptr) const;

    /// The loader of `Ref<Template>` fields.
    static std::unique_ptr<Asset> Load(const std::string& name);

private:
    Node _description;
};

}  // namespace Engine
