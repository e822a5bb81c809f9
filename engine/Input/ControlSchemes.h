#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Input/Control.h"
#include "engine/Scene/Asset.h"

namespace Engine {

/// Names the ways to play, each by the device that brings it into use.
class ControlSchemes final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Empty for a device that has no scheme.
    std::string_view SchemeOf(Device device) const;
    std::optional<Device> DeviceOf(std::string_view scheme) const;

private:
    std::vector<std::pair<std::string, Device>> _devices;
};

}  // namespace Engine
