/*
 * Keeps one active language for the whole game and answers text lookups from it. The active item
 * and the change signal live in a global Shared struct, so the static lookups work without an
 * instance, while the list to choose from belongs to the asset. SetLanguage picks an item by code,
 * swaps it in and then fires LanguageChanged, on which labels and dropdowns redraw themselves.
 */
#include "game/Services/Localization/LocalizationUtility.h"

#include <algorithm>
#include <array>

#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/Font.h"
#include "game/Services/Localization/LocalizationItem.h"

namespace Services::Localization {
namespace {

constexpr std::array<std::string_view, 5> CharacterBasedCodes{"ja", "zh-cn", "zh-tw", "ko", "th"};

struct Shared {
    Engine::Ref<LocalizationItem> _currentLocalizationItem;
    Engine::Signal<> LanguageChanged;
};

Engine::Ref<LocalizationItem>& CurrentLocalizationItem() {
    return Engine::Global<Shared>()._currentLocalizationItem;
}

}  // namespace

void LocalizationUtility::Describe(Engine::Fields& fields) {
    fields.Required("localizationItems", _localizationItems);
    fields.Required("fontAsset", _fontAsset);
    fields.Required("bodyMainAsset", _bodyMainAsset);
}

std::string LocalizationUtility::GetValue(std::string_view localizationKey) {
    return std::string(ViewValue(localizationKey));
}

std::string_view LocalizationUtility::ViewValue(std::string_view localizationKey) {
    const auto& language = CurrentLocalizationItem();
    return language ? language->GetValue(localizationKey, localizationKey) : localizationKey;
}

bool LocalizationUtility::IsCharacterBasedAlphabet() {
    const auto& language = CurrentLocalizationItem();
    return language && std::ranges::count(CharacterBasedCodes, language->Code()) > 0;
}

Engine::Signal<>& LocalizationUtility::LanguageChanged() {
    return Engine::Global<Shared>().LanguageChanged;
}

void LocalizationUtility::SetLanguage(std::string_view code) {
    // An unknown code falls back to the DefaultCode entry, which the list must therefore contain.
    const Engine::Ref<LocalizationItem> language = Find(code) ? Find(code) : Find(DefaultCode);
    Engine::Ref<LocalizationItem>& current = CurrentLocalizationItem();
    if (language == current) return;
    // The old item is removed before the new one is set, and the signal comes last so that
    // listeners calling GetValue already read the new language.
    if (current) current->RemoveLocalization();
    current = language;
    current->SetLocalization();
    _currentLanguage = code;
    LanguageChanged().Fire();
}

void LocalizationUtility::SetLanguage(int index) {
    // at() throws for an index outside the list, and a negative one becomes a huge unsigned value,
    // so -1 throws as well.
    SetLanguage(_localizationItems.at(index)->Code());
}

std::vector<std::string> LocalizationUtility::AvailableLanguages() const {
    std::vector<std::string> names;
    for (const auto& language : _localizationItems) names.push_back(language->DisplayName());
    return names;
}

int LocalizationUtility::IndexOfSelected() const {
    const auto found = std::ranges::find(_localizationItems, CurrentLocalizationItem());
    return found == _localizationItems.end() ? -1 : static_cast<int>(found - _localizationItems.begin());
}

void LocalizationUtility::Reset() {
    if (const auto& language = CurrentLocalizationItem()) language->RemoveLocalization();
    // The list is copied, extended and set back whole, with _fontAsset last, after the fallbacks
    // already there.
    auto fallbacks = _bodyMainAsset->Fallbacks();
    fallbacks.push_back(_fontAsset);
    _bodyMainAsset->SetFallbacks(std::move(fallbacks));
}

Engine::Ref<LocalizationItem> LocalizationUtility::Find(std::string_view code) const {
    const auto found = std::ranges::find(_localizationItems, code, &LocalizationItem::Code);
    return found == _localizationItems.end() ? nullptr : *found;
}

}  // namespace Services::Localization
