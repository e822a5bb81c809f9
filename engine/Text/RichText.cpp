/*
 * Turns markup into characters and a style for each, in one pass from left to right. At a '<' the
 * parser tries what stands before the next '>' as a tag, which changes the bold depth or the stack
 * of colours, or adds a line feed. Anything else is read as one UTF-8 character and stored with
 * the style open at that moment.
 */
#include "engine/Text/RichText.h"

#include <unicode/utf8.h>

namespace Engine {
namespace {

/// Reads a text from left to right, keeping track of the open tags.
class Parser {
public:
    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            const std::size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            const bool isTag = end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1));
            markup.remove_prefix(isTag ? end + 1 : ReadCharacter(markup));
        }
        return std::move(_text);
    }

private:
    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // A closing tag too many is swallowed, and the depth stays at zero, or it would cancel
            // the next opening tag.
            if (_boldDepth > 0) --_boldDepth;
        } else if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else {
            const auto color = tag.starts_with(ColorTag) ? Color::Parse(tag.substr(ColorTag.size())) : std::nullopt;
            // Refusing the tag makes Parse add its '<' as text and read on from the character
            // after it.
            if (!color) return false;
            _colors.push_back(*color);
        }
        return true;
    }

    std::size_t ReadCharacter(std::string_view bytes) {
        int length = 0;
        UChar32 character = 0;
        // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): within the library's macro.
        U8_NEXT_OR_FFFD(bytes.data(), length, static_cast<int>(bytes.size()), character);
        Add(static_cast<char32_t>(character));
        return length;
    }

    void Add(char32_t character) {
        _text.characters.push_back(character);
        _text.styles.push_back({_colors.empty() ? std::nullopt : std::optional(_colors.back()), _boldDepth > 0});
    }

    RichText _text;
    PooledVector<Color> _colors;
    int _boldDepth = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

}  // namespace Engine
