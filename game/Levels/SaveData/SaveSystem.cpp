/*
 * Loads and saves the game's records as JSON files in the data folder, with the cloud as a second
 * store. Loading asks the cloud first when the player is logged in, and otherwise, or when the
 * cloud has no answer, reads the local file. Saving tries the cloud for the progress file and then
 * writes the local file, whose outcome is the result. Failures to read or write a local file are
 * logged and returned as an empty optional or false.
 */
#include "game/Levels/SaveData/SaveSystem.h"

#include "engine/Core/Log.h"
#include "engine/Data/JsonFields.h"
#include "engine/System/Files.h"
#include "engine/System/SystemInfo.h"
#include "game/Levels/SaveData/GraphicsSaveData.h"
#include "game/Levels/SaveData/SettingsSaveData.h"
#include "game/Levels/SaveData/TypeTags.h"
#include "game/Platforms/AchievementsBase.h"
#include "game/Platforms/GooglePlay/GooglePlayLoginService.h"
#include "game/Platforms/GooglePlay/GooglePlaySaveService.h"

namespace Levels::SaveData {
namespace {

namespace Files = Engine::Files;
namespace Log = Engine::Log;
using Platforms::MobilePlatforms::GooglePlay::GooglePlayLoginService;
using Platforms::MobilePlatforms::GooglePlay::GooglePlaySaveService;

// Joined to the game's own data folder, so this leads to a folder beside it.
constexpr std::string_view DemoFolder = "../Vellomoor";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Empty for the JSON null; throws for anything else that is not a `T`.
template <class T>
std::optional<T> Parse(std::string_view text) {
    const Engine::Json json = Engine::Json::Parse(text);
    TypeTags::Check(json);
    std::optional<T> record;
    Engine::FromJson(json, record);
    return record;
}

template <class T>
std::optional<T> LoadRecord(const std::string& path) {
    const auto json = SaveSystem::LoadFileData(path);
    // A missing file, an empty one and text that does not parse as a `T` all end in the same empty
    // result.
    return json ? SaveSystem::TryReadJson<T>(*json) : std::nullopt;
}

/// Whether the cloud answered for the file.
template <class T>
bool LoadFromCloud(std::string_view fileName, std::optional<T>& data) {
    Log::Info("[SaveSystem] LOGGED IN {0}", fileName);
    const auto& cloud = GooglePlaySaveService::Get();
    if (!cloud.IsDataReady()) {
        Log::Warning("TRYING TO LOAD DATA WHEN CLOUD SAVE DATA IS NOT READY: {0}", fileName);
        // False sends TryLoadData on to the local file.
        return false;
    }
    // Once this succeeds, whatever `data` holds is final: TryLoadData returns it without looking
    // at the local file, even if it is empty.
    if (!cloud.GetData(fileName, data)) return false;
    Log::Info("[SaveSystem] DATA RETRIEVED SUCCESFULLY {0}", fileName);
    return true;
}

void LogSaveFailure(const std::exception& failure) {
    Log::Error("SaveSystem::WriteSaveData: Failed to write to save data with exception: {0}", failure.what());
}

/// Keeps its failures to itself: the local file is written whatever becomes of the cloud's.
template <class T>
void SaveToCloud(const T& data, const std::string& json) {
    try {
        if (!GooglePlayLoginService::IsLoggedIn()) return;
        auto& cloud = GooglePlaySaveService::Get();
        if (!cloud.IsDataReady()) {
            // The warning can name the progress file outright, because TrySaveData calls this
            // function for no other.
            return Log::Warning("TRYING TO SAVE DATA WHEN CLOUD SAVE DATA IS NOT READY: {0}", SaveSystem::ProgressFile);
        }
        cloud.SetData(data);
        cloud.SaveData(json);
    } catch (const std::exception& failure) {
        LogSaveFailure(failure);
    }
}

template <class T>
bool IsReadable(const std::string& path) {
    try {
        // A file holding just the JSON null counts as unreadable too, since Parse then returns an
        // empty optional.
        return Parse<T>(Files::Read(path)).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

/// What the game cannot read, a person or a later version may still rescue.
template <class T>
void SetAsideIfUnreadable(const std::string& path) {
    if (!Files::Exists(path) || IsReadable<T>(path)) return;
    std::string aside;
    // The empty name gets the loop started. If `.unreadable-1` is taken, `.unreadable-2` is tried,
    // and so on, so that files set aside earlier are kept.
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = Engine::Format("{0}.unreadable-{1}", path, number);
    }
    // Renaming keeps the content and frees the path for the file about to be written.
    Files::Rename(path, aside);
    Log::Warning("[SaveSystem] '{0}' could not be read and was set aside as '{1}'", path, aside);
}

}  // namespace

std::string SaveSystem::GameSavePath() {
    return Engine::SystemInfo::DataFolder();
}

std::string SaveSystem::GameSavePathDemo() {
    return Files::Join(GameSavePath(), DemoFolder);
}

std::string SaveSystem::GetFullSavePathForFileName(std::string_view fileName) {
    return Files::Join(GameSavePath(), fileName);
}

std::string SaveSystem::GetFullSavePathForFileNameInDemo(std::string_view fileName) {
    return Files::Join(GameSavePathDemo(), fileName);
}

template <class T>
std::optional<T> SaveSystem::TryLoadData(std::string_view fileName, bool forceFileSystem) {
    Log::Info("[SaveSystem] TryLoadData {0} : {1}", fileName, forceFileSystem);
    std::optional<T> data;
    // With `forceFileSystem` set, the cloud is passed over even for a player who is logged in.
    if (!forceFileSystem && GooglePlayLoginService::IsLoggedIn() && LoadFromCloud(fileName, data)) return data;
    return LoadRecord<T>(GetFullSavePathForFileName(fileName));
}

template <class T>
std::optional<T> SaveSystem::TryLoadDataFromDemo(std::string_view fileName) {
    // The demo's records are read from disk alone; the cloud is not asked.
    return LoadRecord<T>(GetFullSavePathForFileNameInDemo(fileName));
}

std::optional<std::string> SaveSystem::TryLoadJson(std::string_view fileName) {
    return LoadFileData(GetFullSavePathForFileName(fileName));
}

template <class T>
std::optional<T> SaveSystem::TryReadJson(std::string_view json) {
    try {
        return Parse<T>(json);
    } catch (const std::exception& failure) {
        Log::Error("SaveSystem::TryReadJson: failed to read json data with exception: {0}", failure.what());
        return std::nullopt;
    }
}

template <class T>
bool SaveSystem::TrySaveData(const T& data, std::string_view fileName) {
    try {
        const std::string path = GetFullSavePathForFileName(fileName);
        // Converting comes before anything is touched. A record that ToJson refuses, such as one
        // with an empty scene object entry, leaves both the cloud and the file as they were.
        const std::string json = Engine::ToJson(data).Text();
        if (fileName == ProgressFile) SaveToCloud(data, json);
        // This must come before the write, which would replace the unreadable content. If the
        // renaming throws, the save is given up and the old file stays where it is.
        if (fileName == ProgressFile || fileName == AchievementsFile) SetAsideIfUnreadable<T>(path);
        return WriteAllText(path, json);
    } catch (const std::exception& failure) {
        LogSaveFailure(failure);
        return false;
    }
}

std::optional<std::string> SaveSystem::LoadFileData(const std::string& filePath) {
    if (!Exists(filePath)) {
        Log::Warning("SaveSystem::LoadData: File at '{0}' does not exist, loading file failed.", filePath);
        return std::nullopt;
    }
    auto text = ReadAllText(filePath);
    // An empty file counts as a failed load, so callers that get a value always get some text.
    if (!text || text->empty()) {
        Log::Warning("SaveSystem::LoadData: Loading '{0}' failed.", filePath);
        return std::nullopt;
    }
    Log::Info("SaveSystem::LoadData: Loading {0} was succesful", filePath);
    return text;
}

std::optional<std::string> SaveSystem::ReadAllText(const std::string& filePath) {
    if (!Exists(filePath)) return std::nullopt;
    try {
        const std::string text = Files::Read(filePath);
        // A leading byte order mark is cut off because it is no part of the JSON text: three bytes
        // are skipped if it is there, otherwise none.
        return text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    } catch (const std::exception& failure) {
        Log::Error("ReadAllText failed to load file '{0}', {1}", filePath, failure.what());
        return std::nullopt;
    }
}

bool SaveSystem::WriteAllText(const std::string& filePath, std::string_view text) {
    // CreateFullPath answers with an empty path on failure; passed on to here, that yields false
    // instead of a write.
    if (filePath.empty()) return false;
    try {
        Files::WriteSafely(filePath, text);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("WriteAllText failed to save file '{0}', {1}", filePath, failure.what());
        return false;
    }
}

bool SaveSystem::Exists(const std::string& filePath) {
    return Files::Exists(filePath);
}

bool SaveSystem::DeleteFile(std::string_view fileName) {
    const std::string path = GetFullSavePathForFileName(fileName);
    try {
        // Removes the local file only. A copy in the cloud stays and can still be loaded by a
        // player who is logged in.
        Files::Remove(path);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("DeleteFile '{0}' failed, {1}", path, failure.what());
        return false;
    }
}

std::string SaveSystem::CreateFullPath(const std::string& directory, std::string_view editorFileName) {
    try {
        // The folder is created first, so the returned path lies in a folder that exists.
        Files::CreateFolder(directory);
        return Files::Join(directory, editorFileName);
    } catch (const std::exception& failure) {
        Log::Error("SaveSystem::CreateFullEditorPath: caught an exception while trying to access directories: {0}",
                   failure.what());
        return "";
    }
}

// The root records of the four files.
using Achievements = Platforms::NoPlatform::AchievementsBase::Records;

// The template bodies live in this source file, so other files can link only against the
// combinations instantiated here. A new root record needs its own lines.
template std::optional<LevelProgress> SaveSystem::TryLoadData(std::string_view, bool);
template std::optional<LevelProgress> SaveSystem::TryLoadDataFromDemo(std::string_view);
// Listed for callers elsewhere; for the other records, LoadRecord brings TryReadJson in by itself.
template std::optional<LevelProgress> SaveSystem::TryReadJson(std::string_view);
template bool SaveSystem::TrySaveData(const LevelProgress&, std::string_view);

template std::optional<Achievements> SaveSystem::TryLoadData(std::string_view, bool);
template std::optional<Achievements> SaveSystem::TryLoadDataFromDemo(std::string_view);
template bool SaveSystem::TrySaveData(const Achievements&, std::string_view);

// Settings and graphics have no line for TryLoadDataFromDemo, so other files cannot load these two
// from the demo.
template std::optional<SettingsSaveData> SaveSystem::TryLoadData(std::string_view, bool);
template bool SaveSystem::TrySaveData(const SettingsSaveData&, std::string_view);

template std::optional<GraphicsSaveData> SaveSystem::TryLoadData(std::string_view, bool);
template bool SaveSystem::TrySaveData(const GraphicsSaveData&, std::string_view);

}  // namespace Levels::SaveData
