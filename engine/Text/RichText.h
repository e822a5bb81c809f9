#pragma once

#include <optional>
#include <string_view>

#include "engine/Core/Color.h"
#include "engine/Core/Pool.h"

namespace Engine {

/// A text with its tags read: `<b>`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>`, their closing tags, and `<br>`.
/// Anything else in angle brackets is ordinary text.
struct RichText {
    struct Style {
        std::optional<Color> color;
        bool isBold = false;
    };

    /// Reads UTF-8; a malformed sequence becomes a replacement character.
    static RichText Parse(std::string_view markup);

    PooledText<char32_t> characters;
    PooledVector<Style> styles;  ///< One for each character.
};

}  // namespace Engine
