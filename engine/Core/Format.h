#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Core/Pool.h"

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
/// A pattern with a brace that is unmatched or names no argument comes back as it is.
PooledString FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

/// The same for arguments of any kind.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return std::string(FillIn(pattern, {ToText(args)...}));
}

/// The texts of a list with commas between them.
template <class List>
std::string Join(const List& texts) {
    std::string joined;
    for (const auto& text : texts) (joined += joined.empty() ? "" : ", ") += text;
    return joined;
}

}  // namespace Engine
