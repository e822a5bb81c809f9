#pragma once

#include <span>

#include "game/Events/Variables.h"
#include "game/Settings/BaseDropdown.h"

namespace Services::Localization {
class LocalizationUtility;
}

namespace Settings {

/// A number that may take a few named values. Any other is corrected to 1 when it is shown.
class NamedValueDropdown : public BaseDropdown {
protected:
    struct Choice {
        const char* key;
        float value;
    };

    virtual std::span<const Choice> Choices() const = 0;
    virtual Events::FloatVariable& Variable() const = 0;

    std::vector<std::string> BuildOptions() override;
    int CurrentEntry() override;
    void Choose(int index) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int EntryOf(float value) const;
};

/// How often passengers complain while they are being seated.
class ComplainChanceDropdown : public NamedValueDropdown {
public:
    void Describe(Engine::Fields& fields) override;

private:
    std::span<const Choice> Choices() const override;
    Events::FloatVariable& Variable() const override { return *_complainChance; }

    Engine::Ref<Events::FloatVariable> _complainChance;
};

/// The pace of the drives and of the scoring.
class ScoreMultiplayerDropdown : public NamedValueDropdown {
public:
    void Describe(Engine::Fields& fields) override;

private:
    std::span<const Choice> Choices() const override;
    Events::FloatVariable& Variable() const override { return *_scoreMultiplayer; }

    Engine::Ref<Events::FloatVariable> _scoreMultiplayer;
};

/// The languages, each under its own name for itself.
class LanguageDropdown : public BaseDropdown {
public:
    void Describe(Engine::Fields& fields) override;

private:
    std::vector<std::string> BuildOptions() override;
    int CurrentEntry() override;
    void Choose(int index) override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Services::Localization::LocalizationUtility> _localizationUtility;
};

}  // namespace Settings
