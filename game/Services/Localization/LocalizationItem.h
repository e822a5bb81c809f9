#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {
class Font;
class Material;
}  // namespace Engine

namespace Services::Localization {

/// A key and its text in one language.
class LocalizationPair {
public:
    LocalizationPair() = default;
    LocalizationPair(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }
    void UpdateValue(std::string value) { _value = std::move(value); }

private:
    std::string _key;
    std::string _value;
};

/// One language: its texts, gathered from every file of content/languages, and the fonts it needs.
class LocalizationItem : public Engine::Asset {
public:
    const std::string& Code() const { return _code; }
    const std::string& DisplayName() const { return _displayName; }
    std::string_view GetValue(std::string_view key, std::string_view defaultValue) const;

    /// Attaches this language's fallback fonts to the main fonts.
    void SetLocalization();
    void RemoveLocalization();

    void SetPairs(std::string code, std::vector<LocalizationPair> pairs);
    /// Replaces the texts of the keys that exist and appends the others.
    void AddPairs(std::string code, const std::vector<LocalizationPair>& pairs);
    /// The characters that a font needs for this language, in order of first use.
    std::string GetAllCharactersDistinct() const;
    std::string GetAllCharactersDistinctForKeys(const std::vector<std::string>& keys) const;
    /// The text without its markup tags.
    static std::string GetString(std::string_view text);

    void Describe(Engine::Fields& fields) override;

private:
    using Fonts = std::vector<Engine::Ref<Engine::Font>>;

    /// How much this language thickens the letters drawn with one material.
    struct MaterialConfig {
        Engine::Ref<Engine::Material> Material;
        float Dilate = 0.05F;

        void Describe(Engine::Fields& fields);
    };

    static constexpr std::string_view Dilate = "_FaceDilate";

    void OnEnable() override;
    void BuildTable();

    std::vector<LocalizationPair> _localizationPairs;
    std::string _code;
    std::string _displayName;
    std::vector<MaterialConfig> _materialConfigs;
    Engine::Ref<Engine::Font> _bodyMainAsset;
    Engine::Ref<Engine::Font> _titleMainAsset;
    Fonts _bodyFallbacks;
    Fonts _titleFallbacks;
    std::map<std::string, std::string, std::less<>> _localizations;
};

}  // namespace Services::Localization
