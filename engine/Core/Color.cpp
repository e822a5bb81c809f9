#include "engine/Core/Color.h"

#include "engine/Core/Math.h"

namespace Engine {

Color Gradient::At(float t) const {
    if (colors.empty()) return {};
    const std::size_t last = colors.size() - 1;
    const float position = Clamp01(t) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(position);
    return Lerp(colors[before], colors[std::min(before + 1, last)], position - static_cast<float>(before));
}

}  // namespace Engine
