/*
 * Looks up what content names: factories by class name, loaders by type and scene formats by
 * folder. Only an unknown class is an error; the other two lookups answer null.
 */
#include "engine/Scene/TypeRegistry.h"

#include "engine/Core/Format.h"
#include "engine/Core/TypeName.h"

namespace Engine {

void TypeRegistry::AddFactory(const std::type_info& type, Factory factory) {
    // Emplace keeps the first factory, so a repeated name is reported, whereas a second AddLoader
    // for a type replaces the first.
    const bool isNew = _factories.emplace(TypeName(type), factory).second;
    if (!isNew) throw std::logic_error("Two types are registered as " + TypeName(type));
}

std::unique_ptr<Describable> TypeRegistry::Create(std::string_view typeName, const Node& where) const {
    const auto found = _factories.find(typeName);
    if (found == _factories.end()) where.Fail(Format("unknown type '{0}'", typeName));
    return found->second();
}

const TypeRegistry::AssetLoader* TypeRegistry::FindLoader(const std::type_info& type) const {
    const auto found = _loaders.find(type);
    return found == _loaders.end() ? nullptr : &found->second;
}

const TypeRegistry::SceneFormat* TypeRegistry::FindSceneFormat(const std::string& folder) const {
    const auto found = _sceneFormats.find(folder);
    return found == _sceneFormats.end() ? nullptr : &found->second;
}

}  // namespace Engine
