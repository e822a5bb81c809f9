/*
 * Holds the texts of one language and switches fonts and materials over to it. The pair list is
 * the source and keeps its order; the map is a lookup table rebuilt from it after each change.
 * Fallback fonts are attached to main fonts when the language is set and detached when it is
 * removed. The character functions strip markup and list what the fonts must be able to draw.
 */
#include "game/Services/Localization/LocalizationItem.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Graphics/Material.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/Font.h"
#include "game/Services/Localization/LanguageFiles.h"

namespace Services::Localization {
namespace {

using Fonts = std::vector<Engine::Ref<Engine::Font>>;

void RemoveFallbacks(Engine::Font& font, const Fonts& unwanted) {
    Fonts fallbacks = font.Fallbacks();
    // Drops each occurrence of an unwanted font, so one that was added twice goes completely.
    std::erase_if(fallbacks, [&](const auto& fallback) { return std::ranges::count(unwanted, fallback) > 0; });
    font.SetFallbacks(std::move(fallbacks));
}

void AddFallbacks(Engine::Font& font, const Fonts& added) {
    Fonts fallbacks = font.Fallbacks();
    fallbacks.insert(fallbacks.end(), added.begin(), added.end());
    font.SetFallbacks(std::move(fallbacks));
}

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after the first of a character have the top bits 10. For é, stored as C3
    // A9, A9 masks to 80 and continues, while C3 masks to C0 and starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::string DistinctCharacters(std::string_view text) {
    std::string distinct;
    while (!text.empty()) {
        // The search starts at the second byte, so at least one byte is taken each round and the
        // loop ends even on malformed text.
        const std::string_view character(text.begin(),
                                         std::find_if_not(text.begin() + 1, text.end(), ContinuesCharacter));
        // Compares whole characters, not bytes: "abca" gives "abc".
        if (distinct.find(character) == std::string::npos) distinct += character;
        text.remove_prefix(character.size());
    }
    return distinct;
}

}  // namespace

void LocalizationItem::MaterialConfig::Describe(Engine::Fields& fields) {
    fields.Required("material", Material);
    fields.Optional("dilate", Dilate);
}

void LocalizationItem::Describe(Engine::Fields& fields) {
    fields.Required("code", _code);
    fields.Required("displayName", _displayName);
    fields.Optional("materialConfigs", _materialConfigs);
    fields.Required("bodyMainAsset", _bodyMainAsset);
    fields.Required("titleMainAsset", _titleMainAsset);
    fields.Optional("bodyFallbacks", _bodyFallbacks);
    fields.Optional("titleFallbacks", _titleFallbacks);
}

void LocalizationItem::OnEnable() {
    // SetPairs takes its arguments by value, so this item gets its own copy and later changes
    // leave the shared lists alone. A code that no file uses yields an empty list.
    SetPairs(_code, Engine::Global<LanguageFiles>().PairsOf(_code));
}

void LocalizationItem::BuildTable() {
    _localizations.clear();
    // emplace keeps the first text if a key occurs twice, which is also the pair that AddPairs
    // would update.
    for (const auto& pair : _localizationPairs) _localizations.emplace(pair.Key(), pair.Value());
}

std::string_view LocalizationItem::GetValue(std::string_view key, std::string_view defaultValue) const {
    const auto found = _localizations.find(key);
    // The view points into the table or at the caller's default, so it must not be kept across
    // SetPairs or AddPairs.
    return found == _localizations.end() ? defaultValue : std::string_view(found->second);
}

void LocalizationItem::SetLocalization() {
    // The first Dilate is the name of the material property, the second the amount for this
    // language.
    for (const auto& config : _materialConfigs) config.Material->SetFloat(Dilate, config.Dilate);
    _bodyMainAsset->ClearCachedGlyphs();
    // The body font's list is replaced outright, while the title font below keeps its own
    // fallbacks and gets these at the end.
    _bodyMainAsset->SetFallbacks(_bodyFallbacks);
    AddFallbacks(*_titleMainAsset, _titleFallbacks);

    std::string fonts;
    for (const auto& font : _bodyMainAsset->Fallbacks()) fonts += Engine::Format("FONT: {0} /", font->Name());
    Engine::Log::Info("SET LOCALIZATION {0} {1}", Name(), fonts);
}

void LocalizationItem::RemoveLocalization() {
    // Takes away only the fonts that this language lists; other fallbacks stay.
    RemoveFallbacks(*_bodyMainAsset, _bodyFallbacks);
    RemoveFallbacks(*_titleMainAsset, _titleFallbacks);
}

void LocalizationItem::SetPairs(std::string code, std::vector<LocalizationPair> pairs) {
    _code = std::move(code);
    _localizationPairs = std::move(pairs);
    BuildTable();
}

void LocalizationItem::AddPairs(std::string code, const std::vector<LocalizationPair>& pairs) {
    _code = std::move(code);
    for (const auto& pair : pairs) {
        const auto existing = std::ranges::find(_localizationPairs, pair.Key(), &LocalizationPair::Key);
        if (existing == _localizationPairs.end()) {
            _localizationPairs.push_back(pair);
        } else {
            existing->UpdateValue(pair.Value());
        }
    }
    // GetValue reads only the table, so without this it would still return the old texts.
    BuildTable();
}

std::string LocalizationItem::GetAllCharactersDistinct() const {
    std::string all;
    for (const auto& pair : _localizationPairs) all += GetString(pair.Value());
    // The display name is added because it may contain characters that none of the texts use.
    return DistinctCharacters(all + _displayName);
}

std::string LocalizationItem::GetAllCharactersDistinctForKeys(const std::vector<std::string>& keys) const {
    std::string all;
    // A key without a text contributes nothing.
    for (const auto& key : keys) all += GetString(GetValue(key, ""));
    return DistinctCharacters(all);
}

std::string LocalizationItem::GetString(std::string_view text) {
    std::string plain;
    while (true) {
        const std::size_t open = text.find('<');
        const std::size_t close = text.find('>', open);
        // With no complete tag left, the rest is kept as it is, so "1 < 2" comes back unchanged.
        // When no < is found, the search for > starts at npos and fails too.
        if (close == std::string_view::npos) return plain.append(text);
        plain += text.substr(0, open);
        // Continues after the tag: "<b>Hi</b> you" loses <b>, then yields "Hi" and loses </b>, and
        // ends as "Hi you".
        text.remove_prefix(close + 1);
    }
}

}  // namespace Services::Localization
