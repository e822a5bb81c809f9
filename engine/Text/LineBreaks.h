#pragma once

#include <string_view>

#include "engine/Core/Pool.h"

namespace Engine {

/// For each character, whether a new line may begin with it. Japanese follows the strict rules: no line starts with
/// a small kana, a long-vowel mark or closing punctuation.
PooledVector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace Engine
