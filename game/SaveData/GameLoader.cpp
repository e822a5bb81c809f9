/*
 * Reads the save files and pushes their values into shared assets and the screen. `OnCreate` loads
 * progress through `LoadGameOnce`, then `OnStart` applies settings and graphics, offers the demo's
 * progress and, the first time through, loads achievements. When the platform is not initialised,
 * both leave that work to `Initialize`, which the platform's event calls and which repeats the two
 * steps in the same order. The flags in `Shared` outlast a single loader, so a later scene's
 * loader skips progress and achievements but applies the settings again.
 */
#include "game/SaveData/GameLoader.h"

#include <algorithm>
#include <utility>

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "game/Achievements/AchievementLibrary.h"
#include "game/Audio/AudioSettings.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/SaveData/GraphicsSaveData.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Levels/SelectedLevel.h"
#include "game/Platforms/PlatformHolder.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Settings/SettingsPopup.h"

namespace SaveData {
namespace {

namespace Log = Engine::Log;
using Levels::GraphicsSaveData;
using Levels::SaveData::LevelProgress;
using Levels::SaveData::LevelSaveData;
using Levels::SaveData::SaveSystem;

constexpr float DefaultVolume = 0.5F;

// A saved value beyond these would bring the game to a halt. The settings screen offers none.
constexpr float SlowestPace = 0.1F;
constexpr float FastestPace = 10;
constexpr int SlowestCursor = 50;
constexpr int FastestCursor = 20000;
constexpr int LowestFPSLimit = 10;

/// What every loader of the run shares.
struct Shared {
    // Set at the very end of the first complete `OnStart`. Until then `LoadGameOnce` still does
    // its work, which `Initialize` relies on when the platform is late.
    bool _hasGameLoaded = false;
    bool _askForDemoProgress = false;
};

Shared& Run() {
    return Engine::Global<Shared>();
}

Platforms::NoPlatform::BasePlatform& Platform() {
    return Platforms::PlatformHolder::Current();
}

// Both bounds count as within: a cursor speed of 20000 is kept, 20001 leads to `Reset`. A NaN
// fails both comparisons and so is reset as well.
template <class Variable, class Number>
void SetWithinOrReset(Variable& variable, Number value, Number least, Number most) {
    if (least <= value && value <= most) {
        variable.SetValue(value);
    } else {
        variable.Reset();
    }
}

// A save without a level list counts as 0. The number serves just the log line in `LoadProgress`.
std::ptrdiff_t CountPerfected(const LevelProgress& progress) {
    return progress.LevelSaveDatas ? std::ranges::count_if(*progress.LevelSaveDatas, &LevelSaveData::Perfected) : 0;
}

GraphicsSaveData DefaultGraphics() {
    return {.VsyncEnabled = Platform().GetDefaultVsync(),
            .FPSLimit = Platform().GetDefaultFPSLimit(),
            .PostProcessing = Platform().GetDefaultPostProcessing()};
}

}  // namespace

void GameLoader::Describe(Engine::Fields& fields) {
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("audioSettings", _audioSettings);
    fields.Required("localizationUtility", _localizationUtility);
    fields.Required("cursorAssist", _cursorAssist);
    fields.Required("postProcessingEnabled", _postProcessingEnabled);
    fields.Required("cursorSpeed", _cursorSpeed);
    fields.Required("tapToHold", _tapToHold);
    fields.Required("rumbleEnabled", _rumbleEnabled);
    fields.Required("scoreMultiplayer", _scoreMultiplayer);
    fields.Required("complainChance", _complainChance);
    fields.Required("achievementLibrary", _achievementLibrary);
    fields.Optional("settingsPopup", _settingsPopup);
    fields.Required("showConfirmPopup", _showConfirmPopup);
}

void GameLoader::AskForDemoProgress() {
    Run()._askForDemoProgress = true;
}

void GameLoader::OnCreate() {
    Engine::Application::Quitting().Register(this, [this] { _localizationUtility->Reset(); });
    LoadGameOnce();
}

void GameLoader::LoadGameOnce() {
    if (Run()._hasGameLoaded) return;
    // Comes before the platform check, so the main menu is selected even while the platform is
    // still starting.
    _selectedLevel->Set(Catalogue().MainMenu());
    if (Platform().Initialized()) {
        LoadProgress();
    } else {
        WaitForPlatform();
    }
}

void GameLoader::OnStart() {
    // `Initialize` calls this method again once the platform is ready.
    if (!Platform().Initialized()) return;
    LoadSettings();
    LoadGraphics();
    OfferDemoProgress();
    if (Run()._hasGameLoaded) return;
    AuthListenerOnAuthSuccess();
    Run()._hasGameLoaded = true;
}

// Saves are not read before the platform is initialised, so its own language stands in until
// `LoadSettings` applies the saved one.
void GameLoader::WaitForPlatform() {
    _localizationUtility->SetLanguage(Platform().GetPlatformLanguage());
    Platform().HasInitialized.Register(this, &GameLoader::Initialize);
}

void GameLoader::Initialize() {
    Platform().HasInitialized.UnRegister(this, &GameLoader::Initialize);
    Log::Info("[GAMELOADER] Game loader can now initialize");
    LoadGameOnce();
    // A standard exception is logged and does not reach the code that raised the event. As the
    // loaded flag is set last, a later loader can then try again.
    try {
        OnStart();
    } catch (const std::exception& failure) {
        Log::Error("[GameLoader] {0}", failure.what());
    }
}

Levels::LevelConfiguration& GameLoader::Catalogue() const {
    return _levelConfiguration->CurrentConfiguration();
}

void GameLoader::LoadProgress() {
    const auto progress = SaveSystem::TryLoadData<LevelProgress>(SaveSystem::ProgressFile);
    // The catalogue is initialised with or without a save; saved progress goes in afterwards.
    if (!progress) return Catalogue().Initialize();
    Log::Info("[GameLoader] levelProgress loaded {0}", CountPerfected(*progress));
    Catalogue().Initialize();
    Catalogue().SetLevelProgress(*progress);
}

// A save may lack whole sections. Missing audio or controls fall back inside their `Apply` method,
// missing gameplay leaves its variables untouched, and missing controls also leave rumble and the
// confirm popup as they were.
void GameLoader::LoadSettings() {
    const auto settings = SaveSystem::TryLoadData<SettingsSaveData>(SaveSystem::SettingsFile);
    if (!settings) return SetDefaultSettings();
    Log::Info("[GameLoader] Arrived here");
    ApplyAudio(settings->Audio);
    ApplyLanguage(settings->SavedLanguage);
    ApplyControls(settings->Controls);
    if (settings->Gameplay) ApplyGameplay(*settings->Gameplay);
    if (!settings->Controls) return;
    _rumbleEnabled->SetValue(settings->Controls->RumbleEnabled);
    _showConfirmPopup->SetValue(settings->Controls->ShowConfirmPopup);
}

void GameLoader::SetDefaultSettings() {
    ApplyLanguage({});
    ApplyAudio({});
    ApplyControls({});
}

void GameLoader::ApplyAudio(const std::optional<SettingsSaveData::AudioSettings>& audio) {
    // Binds by position, so the names here must follow the order of the fields in the struct.
    // Without saved audio each volume becomes 0.5; a saved 1.4 is clamped to 1.
    const auto [master, music, effects, voices] =
        audio.value_or(SettingsSaveData::AudioSettings{DefaultVolume, DefaultVolume, DefaultVolume, DefaultVolume});
    _audioSettings->SetMasterVolume(Engine::Clamp01(master));
    _audioSettings->SetMusicVolume(Engine::Clamp01(music));
    _audioSettings->SetFXVolume(Engine::Clamp01(effects));
    _audioSettings->SetGibberishVolume(Engine::Clamp01(voices));
}

void GameLoader::ApplyLanguage(const std::string& code) {
    // An empty code, as `SetDefaultSettings` passes, selects the platform's language.
    _localizationUtility->SetLanguage(code.empty() ? Platform().GetPlatformLanguage() : code);
}

void GameLoader::ApplyControls(const std::optional<SettingsSaveData::ControlsSettings>& controls) {
    // Without saved controls, tap-to-hold takes the platform's default, while cursor assist and
    // speed keep their present values.
    if (!controls) return _tapToHold->SetValue(Platform().GetDefaultTapToHold());
    _cursorAssist->SetValue(controls->CursorAssist);
    SetWithinOrReset(*_cursorSpeed, controls->CursorSpeed, SlowestCursor, FastestCursor);
    _tapToHold->SetValue(controls->TapToHold);
}

void GameLoader::ApplyGameplay(const SettingsSaveData::GameplaySettings& gameplay) {
    SetWithinOrReset(*_scoreMultiplayer, gameplay.ScoreMultiplayer, SlowestPace, FastestPace);
    _complainChance->SetValue(gameplay.ComplainChance);
}

void GameLoader::LoadGraphics() {
    const auto graphics =
        SaveSystem::TryLoadData<GraphicsSaveData>(SaveSystem::GraphicsFile).value_or(DefaultGraphics());
    // The no-limit value is let through by name, so it need not meet the lower bound. A saved
    // limit of 5 gives way to the platform's default, 10 is kept.
    const bool playable = graphics.FPSLimit == GraphicsSaveData::NoFPSLimit || graphics.FPSLimit >= LowestFPSLimit;
    Engine::Screen::SetVSyncCount(graphics.VsyncEnabled ? 1 : 0);
    Engine::Screen::SetTargetFrameRate(playable ? graphics.FPSLimit : Platform().GetDefaultFPSLimit());
    _postProcessingEnabled->SetValue(graphics.PostProcessing);
}

void GameLoader::AuthListenerOnAuthSuccess() {
    _achievementLibrary->LoadAchievements();
    Catalogue().CheckAchievements();
}

void GameLoader::OfferDemoProgress() {
    // The popup is tested first, so a loader without one leaves the request standing for a later
    // loader. `std::exchange` clears it as it is read, so each request leads to one question.
    if (!_settingsPopup || !std::exchange(Run()._askForDemoProgress, false)) return;
    _settingsPopup->ShowPopup("Settings.KeepProgressFromDemo", [this] { ConfirmAction(); }, &CancelAction, false);
}

// Replaces the current progress with the demo's and saves it at once; without a demo save nothing
// changes. Achievements are saved last, after the demo's have been loaded and the first city has
// been updated. The catalogue needs at least one city here.
void GameLoader::ConfirmAction() {
    const auto progress = SaveSystem::TryLoadDataFromDemo<LevelProgress>(SaveSystem::ProgressFile);
    if (!progress) return;
    Catalogue().SetLevelProgress(*progress);
    Catalogue().SaveProgress();
    _achievementLibrary->LoadDemoAchievements();
    Catalogue().GetCityDataByIndex(0)->LevelUpdated();
    _achievementLibrary->SaveCurrentAchievements();
}

}  // namespace SaveData
