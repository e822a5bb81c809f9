#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return std::string(std::string_view(value));
    }
}

/// Replaces "{0}", "{1}", ... with the arguments, and "{{" and "}}" with single braces.
/// None when a brace is unmatched or names no argument.
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const std::string> arguments);

/// Like `TryFormat`, but a malformed pattern comes back as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> arguments{ToText(args)...};
    return TryFormat(pattern, arguments).value_or(std::string(pattern));
}

/// The texts of a list with commas between them.
template <class List>
std::string Join(const List& texts) {
    std::string joined;
    for (const auto& text : texts) (joined += joined.empty() ? "" : ", ") += text;
    return joined;
}

}  // namespace Engine
