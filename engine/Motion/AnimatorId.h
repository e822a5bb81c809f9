#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The name of an animator's parameter or state, hashed so that comparing two costs nothing.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : _hash(FnvOffset) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * FnvPrime;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;

private:
    static constexpr std::uint64_t FnvOffset = 0xCBF29CE484222325;
    static constexpr std::uint64_t FnvPrime = 0x100000001B3;

    std::uint64_t _hash = 0;
};

}  // namespace Engine
