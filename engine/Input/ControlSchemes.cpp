/*
 * Looks up one list of scheme names and devices in both directions. The first match wins, and the
 * name returned by `SchemeOf` is a view into this asset, valid only while its list is unchanged.
 */
#include "engine/Input/ControlSchemes.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void ControlSchemes::Describe(Fields& fields) {
    fields.Required("devices", _devices);
}

std::string_view ControlSchemes::SchemeOf(Device device) const {
    for (const auto& [name, schemeDevice] : _devices) {
        if (schemeDevice == device) return name;
    }
    return {};
}

std::optional<Device> ControlSchemes::DeviceOf(std::string_view scheme) const {
    for (const auto& [name, device] : _devices) {
        if (name == scheme) return device;
    }
    return std::nullopt;
}

}  // namespace Engine
