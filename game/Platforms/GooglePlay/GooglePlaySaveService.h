#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Signal.h"
#include "engine/System/PlayGamesClient.h"
#include "game/Levels/SaveData/LevelProgress.h"
#include "game/Levels/SaveData/SaveSystem.h"

namespace Engine {
class Bitmap;
}

namespace Platforms::MobilePlatforms::GooglePlay {

/// The cloud copy of the progress: read once at start-up, held here, and written at every save.
class GooglePlaySaveService {
public:
    static GooglePlaySaveService& Get();
    static std::string_view FileNameToCloudKey(std::string_view fileName);

    /// Starts reading the cloud copy. `Initialized` fires when that has ended, well or badly.
    void Initialize();
    bool IsDataReady() const { return _isDataReady; }

    /// Whether the cloud answers for this file. If so, `data` is what it holds, which may be nothing.
    template <class T>
    bool GetData(std::string_view fileName, std::optional<T>& data) const {
        data.reset();
        if (fileName != Levels::SaveData::SaveSystem::ProgressFile) return false;
        if constexpr (std::is_same_v<T, Levels::SaveData::LevelProgress>) data = _cachedProgress;
        return true;
    }

    template <class T>
    void SetData([[maybe_unused]] const T& data) {
        if constexpr (std::is_same_v<T, Levels::SaveData::LevelProgress>) _cachedProgress = data;
    }

    /// Returns at once. Saves reach the cloud one at a time, so that the latest is the one that stands.
    void SaveData(std::string json);
    /// The cover of later saves.
    void SetImage(std::shared_ptr<const Engine::Bitmap> texture2D) { _texture2D = std::move(texture2D); }

    Engine::Signal<> Initialized;

private:
    using Status = Engine::SavedGameStatus;

    static void OpenSavedGame(Engine::PlayGamesClient::SavedGameCallback done);

    void LoadData();
    void OnSavedGameOpened(Status status, const Engine::SavedGame& game);
    void LoadGameData(const Engine::SavedGame& game);
    void OnSavedGameDataRead(Status status, const std::string& data);
    void AdoptCloudCopy(const std::string& json);
    /// Answers the local file's text if it holds progress.
    std::optional<std::string> TryToLoadFromLocal();
    void FinishLoading();

    void StartNextSave();
    void Save(const std::string& json, Status status, const Engine::SavedGame& gameMetadata);
    void SaveGame(const Engine::SavedGame& game, const std::string& json);
    void OnSavedGameWritten(Status status, const Engine::SavedGame& game);

    bool _isDataReady = false;
    std::optional<Levels::SaveData::LevelProgress> _cachedProgress;
    std::optional<Engine::SavedGame> _openedSavedGame;
    std::shared_ptr<const Engine::Bitmap> _texture2D;
    bool _isSaving = false;
    std::optional<std::string> _nextSave;
};

}  // namespace Platforms::MobilePlatforms::GooglePlay
