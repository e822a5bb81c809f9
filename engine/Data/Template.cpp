/*
 * Keeps one expanded description and makes each copy from it in two steps, building the objects
 * inactive and then activating them.
 */
#include "engine/Data/Template.h"

#include <filesystem>

#include "engine/Data/Builder.h"
#include "engine/Data/Expansion.h"
#include "engine/Data/Yaml.h"

namespace Engine {

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Activate(BuildInactive(_description, Name(), parent), _description);
}

SceneObject& Template::Instantiate(Vector2 position, SceneObject* parent) const {
    SceneObject& copy = BuildInactive(_description, Name(), parent);
    // Set while the copy is inactive, so that whatever activation runs finds it in its final
    // place.
    copy.SetPosition(position);
    return Activate(copy, _description);
}

std::unique_ptr<Asset> Template::Load(const std::string& name) {
    if (!std::filesystem::exists(ContentFile("templates", name))) return nullptr;
    return std::make_unique<Template>(ExpandTemplate(name));
}

}  // namespace Engine
