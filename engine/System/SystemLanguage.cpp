/*
 * Maps a culture name to a language by walking one table from top to bottom, trying the full name
 * and the part before the hyphen on each row.
 */
#include "engine/System/SystemLanguage.h"

#include <utility>

namespace Engine {
namespace {

using enum SystemLanguage;

// clang-format off
// A name with a region stands before the bare language that would also match it.
constexpr std::pair<std::string_view, SystemLanguage> Cultures[] = {
    {"zh-CN", ChineseSimplified}, {"zh-SG", ChineseSimplified}, {"zh-TW", ChineseTraditional},
    {"zh-HK", ChineseTraditional}, {"zh-MO", ChineseTraditional}, {"zh", Chinese},
    {"af", Afrikaans}, {"ar", Arabic}, {"be", Belarusian}, {"bg", Bulgarian}, {"bs", SerboCroatian}, {"ca", Catalan},
    {"cs", Czech}, {"da", Danish}, {"de", German}, {"el", Greek}, {"en", English}, {"es", Spanish}, {"et", Estonian},
    {"eu", Basque}, {"fi", Finnish}, {"fo", Faroese}, {"fr", French}, {"he", Hebrew}, {"hi", Hindi},
    {"hr", SerboCroatian}, {"hu", Hungarian}, {"id", Indonesian}, {"is", Icelandic}, {"it", Italian},
    {"ja", Japanese}, {"ko", Korean}, {"lt", Lithuanian}, {"lv", Latvian}, {"nb", Norwegian}, {"nl", Dutch},
    {"nn", Norwegian}, {"no", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian},
    {"sk", Slovak}, {"sl", Slovenian}, {"sr", SerboCroatian}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
    {"uk", Ukrainian}, {"vi", Vietnamese}};
// clang-format on

}  // namespace

SystemLanguage LanguageOfCulture(std::string_view cultureName) {
    // "pt-BR" gives "pt"; a name without a hyphen is kept whole.
    const std::string_view bareLanguage = cultureName.substr(0, cultureName.find('-'));
    // The first row that matches either form wins. "zh-TW" meets its own row before "zh", while
    // "zh-Hant" has none and falls to plain Chinese. Case counts, so "PT" is not found.
    for (const auto& [name, language] : Cultures)
        if (name == cultureName || name == bareLanguage) return language;
    // An empty name or the "C" locale ends up here.
    return Unknown;
}

}  // namespace Engine
