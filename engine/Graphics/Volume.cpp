/*
 * Puts a volume's overrides on the global stack while it is enabled. The stack only refers to them
 * and the volume owns them; they are removed by identity, so volumes may be disabled in any order.
 */
#include "engine/Graphics/Volume.h"

#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void ClampedFloatParameter::Read(const Node& node, Reader& /*reader*/) {
    _value = std::clamp(node.AsFloat(), _min, _max);
}

void Volume::Describe(Fields& fields) {
    fields.Required("overrides", _overrides);
}

void Volume::OnEnable() {
    for (const auto& entry : _overrides) Global<VolumeStack>()._overrides.emplace_back(entry.get());
}

void Volume::OnDisable() {
    for (const auto& entry : _overrides) std::erase(Global<VolumeStack>()._overrides, entry.get());
}

}  // namespace Engine
