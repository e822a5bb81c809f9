#include "engine/Text/LineBreaks.h"

#include <memory>

#include <unicode/brkiter.h>

#include "engine/Core/Global.h"

namespace Engine {
namespace {

/// Loading the rules takes a millisecond, so one iterator serves every text.
struct BreakRules {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator{icu::BreakIterator::createLineInstance("ja@lb=strict", status)};
};

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    std::vector<bool> mayStartLine(text.size());
    icu::BreakIterator* breaks = Global<BreakRules>().iterator.get();
    if (breaks == nullptr) return mayStartLine;

    const auto units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
    breaks->setText(units);
    for (int unit = breaks->next(); unit != icu::BreakIterator::DONE && unit < units.length(); unit = breaks->next()) {
        mayStartLine[units.countChar32(0, unit)] = true;
    }
    return mayStartLine;
}

}  // namespace Engine
