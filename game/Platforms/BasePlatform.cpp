/*
 * Starts the achievement service of a platform without a store and turns the system language into
 * an ISO-style code. Both versions of InitializeAchievementService create their service first and
 * then call FinishInitializion, which fires HasInitialized, so a listener has to register before
 * that. The language passes from the system's enum value through GetIsoCode, which leaves
 * Portuguese to the culture name.
 */
#include "game/Platforms/BasePlatform.h"

#include "engine/Core/Log.h"
#include "engine/System/SystemInfo.h"

namespace Platforms::NoPlatform {
namespace {

using enum Engine::SystemLanguage;

// clang-format off
constexpr std::pair<Engine::SystemLanguage, const char*> IsoCodes[] = {
    {Afrikaans, "af"}, {Arabic, "ar"}, {Basque, "eu"}, {Belarusian, "be"}, {Bulgarian, "bg"}, {Catalan, "ca"},
    {Chinese, "zh-cn"}, {ChineseSimplified, "zh-cn"}, {ChineseTraditional, "zh-tw"}, {Czech, "cs"}, {Danish, "da"},
    {Dutch, "nl"}, {Estonian, "et"}, {Faroese, "fo"}, {Finnish, "fi"}, {French, "fr"}, {German, "de"}, {Greek, "el"},
    {Hebrew, "he"}, {Hindi, "hi"}, {Hungarian, "hu"}, {Icelandic, "is"}, {Indonesian, "id"}, {Italian, "it"},
    {Japanese, "ja"}, {Korean, "ko"}, {Latvian, "lv"}, {Lithuanian, "lt"}, {Norwegian, "no"}, {Polish, "pl"},
    {Romanian, "ro"}, {Russian, "ru"}, {SerboCroatian, "hr"}, {Slovak, "sk"}, {Slovenian, "sl"}, {Spanish, "es"},
    {Swedish, "sv"}, {Thai, "th"}, {Turkish, "tr"}, {Ukrainian, "uk"}, {Vietnamese, "vi"},
};
// clang-format on

}  // namespace

void BasePlatform::InitializeAchievementService() {
    _achievementsBase = std::make_unique<AchievementsBase>();
    FinishInitializion();
}

void BasePlatform::FinishInitializion() {
    Engine::Log::Info("[BasePlatform] Finishing initialization");
    // Set before the signal fires, so that a listener asking Initialized() already gets true.
    _initialized = true;
    HasInitialized.Fire();
}

std::string BasePlatform::GetPlatformLanguage() const {
    return GetIsoCode(Engine::SystemInfo::Language());
}

std::string BasePlatform::GetIsoCode(Engine::SystemLanguage language) {
    // One enum value covers both kinds of Portuguese, so the table cannot decide between them.
    if (language == Portuguese) return ResolvePortuguese();
    for (const auto& [known, code] : IsoCodes) {
        if (known == language) return code;
    }
    return "en";
}

std::string BasePlatform::ResolvePortuguese() {
    const std::string& culture = Engine::SystemInfo::CultureName();
    // The search is case-sensitive, hence the two spellings: "pt-BR" gives "pt-br", while "pt-PT"
    // has neither and gives "pt".
    const bool brazilian = culture.find("br") != std::string::npos || culture.find("BR") != std::string::npos;
    return brazilian ? "pt-br" : "pt";
}

}  // namespace Platforms::NoPlatform

namespace Platforms::MobilePlatforms {

void BaseMobilePlatform::InitializeAchievementService() {
    _achievementsBase = std::make_unique<NoPlatform::NoAchievementsPlatform>();
    FinishInitializion();
}

}  // namespace Platforms::MobilePlatforms
