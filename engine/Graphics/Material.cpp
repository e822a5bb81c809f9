/*
 * Keeps shader values in a short flat list that is searched by name, and reads materials from
 * content. Setting a name again overwrites its entry, so each name occurs once and keeps its first
 * place; values read from a node take the same path.
 */
#include "engine/Graphics/Material.h"

#include <filesystem>

#include "engine/Core/Format.h"
#include "engine/Graphics/Shader.h"
#include "engine/Scene/Fields.h"

namespace Engine {

float PropertyBlock::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    // A vector answers with its first component.
    return found == _properties.end() ? 0 : found->value[0];
}

void PropertyBlock::Read(const Node& node, Reader& /*reader*/) {
    for (const auto& [name, value] : node.Entries()) SetFloat(name, value.AsFloat());
}

void PropertyBlock::Set(std::string_view name, std::array<float, 4> value, bool isVector) {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    Property& property = found != _properties.end() ? *found : _properties.emplace_back(Property{std::string(name)});
    property.value = value;
    property.isVector = isVector;
}

void Material::Describe(Fields& fields) {
    fields.Optional("passes", _passes);
    fields.Optional("properties", _properties);
}

void Material::Pass::Read(const Node& node, Reader& /*reader*/) {
    shader = node.Text();
    // Only the file's presence is tested here. Errors inside it come to light when a `Shader` is
    // built from it.
    if (!std::filesystem::exists(Shader::PathOf(shader))) node.Fail(Format("there is no shader '{0}'", shader));
}

}  // namespace Engine
