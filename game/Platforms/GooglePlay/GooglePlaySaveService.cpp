/*
 * Loads the player's progress from the cloud at start-up and uploads later saves one at a time.
 * Loading opens the saved game, reads it and falls back to the local file if either step fails;
 * each path ends in FinishLoading. A save goes from SaveData through opening and committing to
 * OnSavedGameWritten, which starts the one that waits. _openedSavedGame links the two halves: it
 * holds the played time on which uploads build.
 */
#include "game/Platforms/GooglePlay/GooglePlaySaveService.h"

#include <array>
#include <ctime>
#include <utility>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Graphics/Bitmap.h"
#include "game/Platforms/GooglePlay/GooglePlayLoginService.h"

namespace Platforms::MobilePlatforms::GooglePlay {
namespace {

namespace Log = Engine::Log;
using Engine::PlayGamesClient;
using Levels::SaveData::LevelProgress;
using Levels::SaveData::SaveSystem;

std::string LocalDateAndTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> text{};
    // strftime returns the length it wrote, or 0 if the text does not fit, which gives an empty
    // string.
    return {text.data(), std::strftime(text.data(), text.size(), "%c", &local)};
}

/// The cloud copy wins, but play that it never heard of must not vanish with the next save.
void KeepLocalFileIfLaterThan(const LevelProgress& cloud) {
    const std::string path = SaveSystem::GetFullSavePathForFileName(SaveSystem::ProgressFile);
    const auto json = SaveSystem::ReadAllText(path);
    const auto local = json ? SaveSystem::TryReadJson<LevelProgress>(*json) : std::nullopt;
    // A missing or unreadable local file needs no copy, nor does one as old as the cloud's. With
    // local time 900 and cloud time 600 the text is kept in a file ending in ".local-900".
    if (!local || local->Time <= cloud.Time) return;
    const std::string aside = Engine::Format("{0}.local-{1}", path, local->Time);
    if (SaveSystem::WriteAllText(aside, *json)) {
        Log::Warning("[StoreService] The local progress is later than the cloud's and was set aside as '{0}'", aside);
    }
}

}  // namespace

GooglePlaySaveService& GooglePlaySaveService::Get() {
    return Engine::Global<GooglePlaySaveService>();
}

// An unknown name is returned as the same view, so the result lives only as long as the caller's
// text.
std::string_view GooglePlaySaveService::FileNameToCloudKey(std::string_view fileName) {
    if (fileName == SaveSystem::ProgressFile) return "LevelProgress";
    return fileName == SaveSystem::SettingsFile ? "Settings" : fileName;
}

void GooglePlaySaveService::OpenSavedGame(PlayGamesClient::SavedGameCallback done) {
    // If two devices disagree, the copy with the longest played time wins, which is why SaveGame
    // has to keep PlayedSeconds accurate.
    GooglePlayLoginService::Client().OpenSavedGame(std::string(FileNameToCloudKey(SaveSystem::ProgressFile)),
                                                   PlayGamesClient::DataSource::CacheOrNetwork,
                                                   PlayGamesClient::ConflictPolicy::LongestPlayedTime, std::move(done));
}

void GooglePlaySaveService::Initialize() {
    Log::Info("[StoreService] Initialize");
    _isDataReady = false;
    LoadData();
    // Says only that loading was requested; the answer comes through callbacks, and Initialized
    // marks the real end.
    Log::Info("[StoreService] Initialize finished");
}

void GooglePlaySaveService::LoadData() {
    Log::Info("[StoreService] FetchSavedGames");
    OpenSavedGame(std::bind_front(&GooglePlaySaveService::OnSavedGameOpened, this));
}

void GooglePlaySaveService::OnSavedGameOpened(Status status, const Engine::SavedGame& game) {
    if (status == Status::Success) {
        // Kept for the whole run: AdoptCloudCopy may upload to it, and SaveGame adds to its played
        // time.
        _openedSavedGame = game;
        return LoadGameData(game);
    }
    TryToLoadFromLocal();
    FinishLoading();
}

void GooglePlaySaveService::LoadGameData(const Engine::SavedGame& game) {
    GooglePlayLoginService::Client().ReadSavedGame(game,
                                                   std::bind_front(&GooglePlaySaveService::OnSavedGameDataRead, this));
}

void GooglePlaySaveService::OnSavedGameDataRead(Status status, const std::string& data) {
    if (status == Status::Success) {
        AdoptCloudCopy(data);
    } else {
        // No upload: the copy that could not be read may well be the better one.
        TryToLoadFromLocal();
    }
    FinishLoading();
}

void GooglePlaySaveService::AdoptCloudCopy(const std::string& json) {
    _cachedProgress = SaveSystem::TryReadJson<LevelProgress>(json);
    // A readable cloud copy is used even when the local one is later; the local text is then
    // merely set aside.
    if (_cachedProgress) return KeepLocalFileIfLaterThan(*_cachedProgress);
    Log::Error("[StoreService] ERROR TRYING TO READ PROGRESS JSON {0}", json);
    // The cloud copy is unreadable, so a local one that parses replaces it. _openedSavedGame is
    // set here, because reading follows a successful opening.
    if (const auto local = TryToLoadFromLocal()) SaveGame(*_openedSavedGame, *local);
}

// Returns the file's own text only if it parses, so what is uploaded always matches
// _cachedProgress. On failure both are empty.
std::optional<std::string> GooglePlaySaveService::TryToLoadFromLocal() {
    const auto json = SaveSystem::TryLoadJson(SaveSystem::ProgressFile);
    _cachedProgress = json ? SaveSystem::TryReadJson<LevelProgress>(*json) : std::nullopt;
    return _cachedProgress ? json : std::nullopt;
}

void GooglePlaySaveService::FinishLoading() {
    // Must precede the signal, so that listeners find the data marked as ready.
    _isDataReady = true;
    Initialized.Fire();
}

// Only the newest waiting save is kept. If A is being uploaded when B and then C arrive, C
// replaces B in _nextSave and goes out after A; B is never sent, as C is the later state.
void GooglePlaySaveService::SaveData(std::string json) {
    _nextSave = std::move(json);
    if (!_isSaving) StartNextSave();
}

void GooglePlaySaveService::StartNextSave() {
    _isSaving = false;
    // exchange empties the slot as it takes the text; a plain move would leave the optional
    // engaged and the same save would seem to wait again.
    const std::optional<std::string> json = std::exchange(_nextSave, std::nullopt);
    if (!json) return;
    Log::Info("[SaveService] OPENING GAME IN CLOUD");
    OpenSavedGame(std::bind_front(&GooglePlaySaveService::Save, this, *json));
    _isSaving = true;
}

void GooglePlaySaveService::Save(const std::string& json, Status status, const Engine::SavedGame& gameMetadata) {
    Log::Info("[SaveService] SAVING GAME TO CLOUD {0}", NameOf(status));
    _isSaving = false;
    // The text that could not be saved is dropped, not retried; a newer one that waits gets its
    // own attempt.
    if (status != Status::Success) return StartNextSave();
    // When start-up could not open the game, played time counts on from the first opening that works.
    if (!_openedSavedGame) _openedSavedGame = gameMetadata;
    SaveGame(gameMetadata, json);
}

void GooglePlaySaveService::SaveGame(const Engine::SavedGame& game, const std::string& json) {
    Log::Info("[SaveService] SAVING GAME TO CLOUD");
    const Engine::SavedGameUpdate update{
        .PlayedSeconds = _openedSavedGame->PlayedSeconds + Engine::Time::Now(),
        .Description = "Saved game at " + LocalDateAndTime(),
        .PngCover = _texture2D ? std::optional(_texture2D->EncodeToPng()) : std::nullopt,
    };
    GooglePlayLoginService::Client().CommitSavedGame(game, update, json,
                                                     std::bind_front(&GooglePlaySaveService::OnSavedGameWritten, this));
    // Holds back further saves until OnSavedGameWritten, also for the upload that AdoptCloudCopy
    // makes during loading.
    _isSaving = true;
}

void GooglePlaySaveService::OnSavedGameWritten(Status status, const Engine::SavedGame& /*game*/) {
    if (status == Status::Success) {
        Log::Info("[SaveService] SAVING GAME SUCCESS");
    } else {
        Log::Error("[SaveService] SAVING GAME ERROR {0}", NameOf(status));
    }
    // Runs after a failure as well, otherwise _isSaving would stay true and block later saves.
    StartNextSave();
}

}  // namespace Platforms::MobilePlatforms::GooglePlay
