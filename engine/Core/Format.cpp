/*
 * Turns numbers into text and fills numbered patterns in one pass from left to right.
 */
#include "engine/Core/Format.h"

#include <charconv>

namespace Engine {
namespace {

template <class T>
std::string Shortest(T value) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace

std::string ToText(float value) {
    return Shortest(value);
}

std::string ToText(double value) {
    return Shortest(value);
}

PooledString FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::string_view whole = pattern;
    PooledString text;
    // Each round copies the text before the next brace and cuts `pattern` down to start at it.
    // "{0} of {{5}}" with "3" gives "3 of {5}". Arguments are not scanned again, so braces inside
    // them stay.
    for (std::size_t brace = 0; (brace = pattern.find_first_of("{}")) != std::string_view::npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern.find('}');
        // At 0 the brace found was a closing one with no partner.
        if (close == 0 || close == std::string_view::npos) return PooledString(whole);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(&pattern[1], &pattern[close], index);
        // The number must fill the braces exactly, so "{}" and "{1 }" give the pattern back.
        if (error != std::errc{} || end != &pattern[close] || index >= arguments.size()) return PooledString(whole);
        text += std::data(arguments)[index];
        pattern.remove_prefix(close + 1);
    }
    text += pattern;
    return text;
}

}  // namespace Engine
