#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Levels::SaveData {

/// Turns save records into files and back, and mirrors the progress to the cloud while the player is signed in.
/// No failure reaches the caller: it is logged, and the answer is false or empty.
///
/// `T` is the root record of one of the four files.
class SaveSystem {
public:
    static constexpr std::string_view ProgressFile = "LevelProgress.data";
    static constexpr std::string_view SettingsFile = "Settings.data";
    static constexpr std::string_view GraphicsFile = "GraphicSettings.save";
    static constexpr std::string_view AchievementsFile = "Misc.data";

    static std::string GameSavePath();
    static std::string GameSavePathDemo();
    static std::string GetFullSavePathForFileName(std::string_view fileName);
    static std::string GetFullSavePathForFileNameInDemo(std::string_view fileName);

    /// The cloud's copy where there is one, unless `forceFileSystem` is set; otherwise the local file.
    template <class T>
    static std::optional<T> TryLoadData(std::string_view fileName, bool forceFileSystem = false);
    template <class T>
    static std::optional<T> TryLoadDataFromDemo(std::string_view fileName);
    static std::optional<std::string> TryLoadJson(std::string_view fileName);
    template <class T>
    static std::optional<T> TryReadJson(std::string_view json);

    /// True when the local file was written. After a failure the old file is still whole.
    template <class T>
    static bool TrySaveData(const T& data, std::string_view fileName);

    /// The file's text, unless it is missing, unreadable or empty.
    static std::optional<std::string> LoadFileData(const std::string& filePath);
    static std::optional<std::string> ReadAllText(const std::string& filePath);
    static bool WriteAllText(const std::string& filePath, std::string_view text);
    static bool Exists(const std::string& filePath);
    /// True when the file is gone.
    static bool DeleteFile(std::string_view fileName);
    /// Creates the folder if it is missing. Empty after a failure.
    static std::string CreateFullPath(const std::string& directory, std::string_view editorFileName);
};

}  // namespace Levels::SaveData
