#pragma once

#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"
#include "game/Levels/SaveData/SettingsSaveData.h"

namespace Achievements {
class AchievementLibrary;
}

namespace Levels {
class CurrentLevelConfiguration;
class LevelConfiguration;
class SelectedLevel;
}  // namespace Levels

namespace Services::Localization {
class LocalizationUtility;
}

namespace Settings {
class AudioSettings;
class SettingsPopup;
}  // namespace Settings

namespace SaveData {

/// Puts what the player saved into the live assets: progress and achievements once per run, settings whenever its
/// scene starts. If the platform is not ready yet, it waits for it.
class GameLoader : public Engine::Component {
public:
    /// Has the next loader that starts ask whether to keep the demo's progress.
    static void AskForDemoProgress();

    void Describe(Engine::Fields& fields) override;
    /// The rest of the scene is created with the progress in place.
    int CreationOrder() const override { return AfterThePlatform; }

private:
    using SettingsSaveData = Levels::SaveData::SettingsSaveData;

    static constexpr int AfterThePlatform = -500;

    void OnCreate() override;
    void OnStart() override;
    void LoadGameOnce();
    void Initialize();
    void WaitForPlatform();

    Levels::LevelConfiguration& Catalogue() const;
    void LoadProgress();
    void LoadSettings();
    void SetDefaultSettings();
    void ApplyAudio(const std::optional<SettingsSaveData::AudioSettings>& audio);
    void ApplyLanguage(const std::string& code);
    void ApplyControls(const std::optional<SettingsSaveData::ControlsSettings>& controls);
    void ApplyGameplay(const SettingsSaveData::GameplaySettings& gameplay);
    void LoadGraphics();
    /// Loads the achievements and recounts their counters.
    void AuthListenerOnAuthSuccess();

    void OfferDemoProgress();
    void ConfirmAction();
    static void CancelAction() {}

    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Settings::AudioSettings> _audioSettings;
    Engine::Ref<Services::Localization::LocalizationUtility> _localizationUtility;
    Engine::Ref<Events::BoolVariable> _cursorAssist;
    Engine::Ref<Events::BoolVariable> _postProcessingEnabled;
    Engine::Ref<Events::IntVariable> _cursorSpeed;
    Engine::Ref<Events::BoolVariable> _tapToHold;
    Engine::Ref<Events::BoolVariable> _rumbleEnabled;
    Engine::Ref<Events::FloatVariable> _scoreMultiplayer;
    Engine::Ref<Events::FloatVariable> _complainChance;
    Engine::Ref<Achievements::AchievementLibrary> _achievementLibrary;
    Engine::Ref<Settings::SettingsPopup> _settingsPopup;
    Engine::Ref<Events::BoolVariable> _showConfirmPopup;
};

}  // namespace SaveData
