/*
 * Lets the player pick a number by name, or a language, from a dropdown. NamedValueDropdown turns
 * the table its subclass returns into entries, where the position in the table is the entry's
 * index, and writes the chosen value to the subclass's variable. Changes flow back through
 * signals: a new value reselects the entry, and a new language rebuilds the translated names.
 * LanguageDropdown reads its entries from LocalizationUtility instead.
 */
#include "game/Settings/GameplayDropdowns.h"

#include "engine/Scene/Fields.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Settings {
namespace {

using Services::Localization::LocalizationUtility;

constexpr float Tolerance = 0.0001F;
// Each table below must hold this value, or CurrentEntry would still find no entry after its
// correction.
constexpr float FallbackValue = 1;

}  // namespace

std::vector<std::string> NamedValueDropdown::BuildOptions() {
    std::vector<std::string> options;
    for (const Choice& choice : Choices()) options.push_back(LocalizationUtility::GetValue(choice.key));
    return options;
}

int NamedValueDropdown::CurrentEntry() {
    // A stored 0.7 matches no chance, so 1 is written and the entry becomes 2, "Settings.All"; for
    // the pace the same correction gives entry 0.
    if (EntryOf(Variable().Value()) < 0) Variable().SetValue(FallbackValue);
    return EntryOf(Variable().Value());
}

void NamedValueDropdown::Choose(int index) {
    // An index of -1, meaning no entry, leaves the variable alone.
    if (index < 0 || index >= std::ssize(Choices())) return;
    Variable().SetValue(Choices()[static_cast<std::size_t>(index)].value);
}

void NamedValueDropdown::OnEnable() {
    BaseDropdown::OnEnable();
    LocalizationUtility::LanguageChanged().Register(this, &NamedValueDropdown::Rebuild);
    Variable().ChangedEvent()->Register(this, &NamedValueDropdown::Reselect);
}

void NamedValueDropdown::OnDisable() {
    BaseDropdown::OnDisable();
    LocalizationUtility::LanguageChanged().UnRegister(this);
    Variable().ChangedEvent()->UnRegister(this);
}

int NamedValueDropdown::EntryOf(float value) const {
    const std::span<const Choice> choices = Choices();
    // Floats are matched within Tolerance: 1.25004 still finds 1.25.
    const auto found = std::ranges::find_if(
        choices, [value](const Choice& choice) { return std::abs(choice.value - value) < Tolerance; });
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

void ComplainChanceDropdown::Describe(Engine::Fields& fields) {
    BaseDropdown::Describe(fields);
    fields.Required("complainChance", _complainChance);
}

std::span<const NamedValueDropdown::Choice> ComplainChanceDropdown::Choices() const {
    static constexpr std::array Chances{Choice{"Settings.None", 0}, Choice{"Settings.Some", 0.5F},
                                        Choice{"Settings.All", 1}};
    // The table is static, so the returned span stays valid after the call.
    return Chances;
}

void ScoreMultiplayerDropdown::Describe(Engine::Fields& fields) {
    BaseDropdown::Describe(fields);
    fields.Required("scoreMultiplayer", _scoreMultiplayer);
}

std::span<const NamedValueDropdown::Choice> ScoreMultiplayerDropdown::Choices() const {
    static constexpr std::array Paces{Choice{"Settings.Normal", 1}, Choice{"Settings.Fast", 1.25F},
                                      Choice{"Settings.Fastest", 1.5F}};
    return Paces;
}

void LanguageDropdown::Describe(Engine::Fields& fields) {
    BaseDropdown::Describe(fields);
    fields.Required("localizationUtility", _localizationUtility);
}

std::vector<std::string> LanguageDropdown::BuildOptions() {
    return _localizationUtility->AvailableLanguages();
}

int LanguageDropdown::CurrentEntry() {
    return _localizationUtility->IndexOfSelected();
}

void LanguageDropdown::Choose(int index) {
    _localizationUtility->SetLanguage(index);
}

void LanguageDropdown::OnEnable() {
    BaseDropdown::OnEnable();
    // The entries are the languages' own names, which need no translation, so a switch only moves
    // the selection.
    LocalizationUtility::LanguageChanged().Register(this, &LanguageDropdown::Reselect);
}

void LanguageDropdown::OnDisable() {
    BaseDropdown::OnDisable();
    LocalizationUtility::LanguageChanged().UnRegister(this);
}

}  // namespace Settings
