#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// A set of object layers, by which cameras and queries choose what they see. Layers exist by being named.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Named(std::string_view name);
    /// The layer "Default".
    static constexpr LayerMask Default() { return {1}; }
    static constexpr LayerMask All() { return {~0U}; }

    constexpr bool Includes(LayerMask layer) const { return (bits & layer.bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
