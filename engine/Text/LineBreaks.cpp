/*
 * Asks ICU where lines may begin and answers with one flag per character. ICU works on UTF-16
 * units, so the text is converted first and each boundary is turned back into a character index.
 * If the rules do not load or the text does not convert, all flags stay false.
 */
#include "engine/Text/LineBreaks.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/ustring.h>

#include "engine/Core/Global.h"

namespace Engine {
namespace {

/// Loading the rules takes a millisecond, so one iterator serves every text.
struct BreakRules {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator{icu::BreakIterator::createLineInstance("ja@lb=strict", status)};
};

}  // namespace

PooledVector<bool> FindLineBreaks(std::u32string_view text) {
    PooledVector<bool> mayStartLine(text.size());
    icu::BreakIterator* breaks = Global<BreakRules>().iterator.get();
    if (breaks == nullptr) return mayStartLine;

    // Any character can take two units.
    PooledText<char16_t> units(2 * text.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    int length = 0;
    u_strFromUTF32(units.data(), static_cast<int>(units.size()), &length, reinterpret_cast<const UChar32*>(text.data()),
                   static_cast<int>(text.size()), &status);
    UText view = UTEXT_INITIALIZER;
    breaks->setText(utext_openUChars(&view, units.data(), length, &status), status);
    if (U_FAILURE(status)) return mayStartLine;

    for (int unit = breaks->next(); unit != icu::BreakIterator::DONE && unit < length; unit = breaks->next()) {
        // Counts the characters that lie before the boundary: after one character of two units and
        // one of a single unit, unit 3 is character 2.
        mayStartLine[u_countChar32(units.data(), unit)] = true;
    }
    return mayStartLine;
}

}  // namespace Engine
