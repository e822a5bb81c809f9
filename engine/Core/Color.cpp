/*
 * Reads colours from hex text and samples gradients by blending the two neighbouring colours.
 */
#include "engine/Core/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/Core/Math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::size_t FullLength = std::string_view("#RRGGBBAA").size();
    const bool hasAlpha = text.size() == FullLength;
    // The length is tested first, so `text[0]` exists and at most eight digits go into the 32
    // bits.
    if ((!hasAlpha && text.size() != FullLength - 2) || text[0] != '#') return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if (std::from_chars(&text[1], end, bits, 16).ptr != end) return std::nullopt;
    // "#FF8000" becomes 0xFF8000FF, so both forms share the shifts below.
    if (!hasAlpha) bits = bits << 8U | 0xFFU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Gradient::At(float t) const {
    if (colors.empty()) return {};
    const std::size_t last = colors.size() - 1;
    // With three colours, t = 0.75 gives 1.5, halfway from the second to the third. At t = 1
    // `before` is already `last`, hence the `min` below.
    const float position = Clamp01(t) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(position);
    return Lerp(colors[before], colors[std::min(before + 1, last)], position - static_cast<float>(before));
}

}  // namespace Engine
