#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"

namespace Engine {
class Font;
}

namespace Services::Localization {

class LocalizationItem;

/// Lists the languages, switches the active one and looks texts up in it.
class LocalizationUtility : public Engine::Asset {
public:
    /// The key's text in the active language, or the key itself.
    static std::string GetValue(std::string_view localizationKey);
    /// The same without a copy; it lasts as long as the key does.
    static std::string_view ViewValue(std::string_view localizationKey);
    /// Whether the active language is written without spaces between words, or in syllable blocks.
    static bool IsCharacterBasedAlphabet();
    static Engine::Signal<>& LanguageChanged();

    /// An unknown code activates English.
    void SetLanguage(std::string_view code);
    void SetLanguage(int index);
    /// The display names, in the order of the language list.
    std::vector<std::string> AvailableLanguages() const;
    /// -1 while no language is active.
    int IndexOfSelected() const;
    /// The code last asked for, which may be that of a language the game lacks.
    const std::string& GetCurrentLanguage() const { return _currentLanguage; }
    /// Gives the fonts their default fallbacks again.
    void Reset();

    void Describe(Engine::Fields& fields) override;

private:
    static constexpr std::string_view DefaultCode = "en";

    Engine::Ref<LocalizationItem> Find(std::string_view code) const;

    std::vector<Engine::Ref<LocalizationItem>> _localizationItems;
    Engine::Ref<Engine::Font> _fontAsset;
    Engine::Ref<Engine::Font> _bodyMainAsset;
    std::string _currentLanguage{DefaultCode};
};

}  // namespace Services::Localization
