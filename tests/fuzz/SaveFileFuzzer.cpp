// Feeds any bytes to the reader of the save file that SAVE_FILE names.

#include <cstdlib>
#include <map>

#include "engine/Data/JsonFields.h"
#include "game/Levels/SaveData/GraphicsSaveData.h"
#include "game/Levels/SaveData/LevelProgress.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Levels/SaveData/SettingsSaveData.h"
#include "game/Platforms/AchievementsBase.h"
#include "tests/playtest/Improviser.h"
#include "tests/playtest/Watchdog.h"

namespace {

using Levels::SaveData::SaveSystem;

/// Starting the game takes a thousand times as long as reading the file, so only some records get that far.
constexpr std::size_t StartsOnceIn = 64;

/// The record in the file as the game would write it, or none.
template <class T>
std::optional<std::string> ReadAs(std::string_view file) {
    const std::optional<T> record = SaveSystem::TryLoadData<T>(file);
    return record ? std::optional(Engine::ToJson(*record).Text()) : std::nullopt;
}

std::optional<std::string> Read(Playtest::Game& game, const std::string& file, const std::string& bytes) {
    static const std::map<std::string_view, std::optional<std::string> (*)(std::string_view)> Readers{
        {SaveSystem::ProgressFile, ReadAs<Levels::SaveData::LevelProgress>},
        {SaveSystem::AchievementsFile, ReadAs<Platforms::NoPlatform::AchievementsBase::Records>},
        {SaveSystem::SettingsFile, ReadAs<Levels::SaveData::SettingsSaveData>},
        {SaveSystem::GraphicsFile, ReadAs<Levels::GraphicsSaveData>}};
    game.DataFolder().Write(file, bytes);
    return Readers.at(file)(file);
}

void StartAndOpenTheMap(Playtest::Game& game) {
    const Playtest::Watchdog watchdog(game, {"Failed loading level", "Failed loading city"});
    game.QuitAndStartAgain();
    Playtest::Dice dice(1);
    Playtest::Improviser(game, dice).PlayOn();
    game.Run(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const char* const Chosen = std::getenv("SAVE_FILE");
    static const std::string File(Chosen ? Chosen : SaveSystem::ProgressFile);
    static Playtest::Game game;

    const std::optional<std::string> record = Read(game, File, {data, size});
    game.ForgetLog();
    if (!record) return 0;
    if (Read(game, File, *record) != record) throw std::runtime_error("The record does not survive being saved");
    if (std::hash<std::string>()(*record) % StartsOnceIn == 0) StartAndOpenTheMap(game);
    return 0;
}
