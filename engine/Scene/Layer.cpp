/*
 * Gives each layer name its own bit, in the order in which names are first asked for.
 */
#include "engine/Scene/Layer.h"

#include <limits>

#include "engine/Core/Format.h"
#include "engine/Core/Global.h"
#include "engine/Core/Node.h"

namespace Engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

LayerMask LayerMask::Named(std::string_view name) {
    std::vector<std::string>& names = Global<LayerNames>().names;
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // Indices 0 to 31 fit the mask. A full table still finds the names it has; only a 33rd is
    // refused.
    if (index == std::numeric_limits<decltype(bits)>::digits)
        throw ContentError(Format("too many layers: '{0}'", name));
    if (index == names.size()) names.emplace_back(name);
    // "Default" has index 0 and so bit 1, as `Default()` assumes; the next name gets 2.
    return {1U << index};
}

}  // namespace Engine
