/*
 * Builds the tags that name a stored record's class and rejects the tags of other classes. Check
 * walks through a whole JSON value and compares every tag it meets with those that For builds from
 * a fixed list of class names. The first tag outside that list ends the walk with an exception.
 */
#include "game/Levels/SaveData/TypeTags.h"

#include <algorithm>
#include <array>

#include "engine/Data/Json.h"

namespace Levels::SaveData::TypeTags {
namespace {

using Engine::Json;

// Stored files carry this name, so it must never change.
constexpr std::string_view ModuleName = "Vellomoor";

// A new record class has to be listed here under its full name, without the module, or Check
// rejects each file that carries its tag.
constexpr std::array RecordClasses{
    "Levels.GraphicsSaveData",
    "Levels.LevelState",
    "Levels.SaveData.LevelMidProgress",
    "Levels.SaveData.LevelProgress",
    "Levels.SaveData.LevelSaveData",
    "Levels.SaveData.SettingsSaveData",
    "Levels.SaveData.SettingsSaveData.AudioSettings",
    "Levels.SaveData.SettingsSaveData.ControlsSettings",
    "Levels.SaveData.SettingsSaveData.GameplaySettings",
    "Levels.SaveData.EntitiesSaveData.DirtySaveData",
    "Levels.SaveData.EntitiesSaveData.EntitySaveData",
    "Levels.SaveData.EntitiesSaveData.GridObjectSaveData",
    "Levels.SaveData.EntitiesSaveData.InteractableObjectSaveState",
    "Levels.SaveData.EntitiesSaveData.ObjectSaveData",
    "Levels.SaveData.EntitiesSaveData.PositionData",
};

// The whole text must match, module included: "Levels.LevelState, Vellomoor" passes,
// "Levels.LevelState" alone throws.
void CheckTag(const std::string& tag) {
    if (std::ranges::none_of(RecordClasses, [&](const char* typeName) { return For(typeName) == tag; }))
        throw Engine::JsonError("the type '" + tag + "' is not a save record");
}

}  // namespace

std::string For(std::string_view typeName) {
    return std::string(typeName).append(", ").append(ModuleName);
}

// Calls itself for array elements and object members, so that a tag is found at any depth. Plain
// values end the descent.
void Check(const Json& json) {
    if (json.Is<Json::Array>()) std::ranges::for_each(json.As<Json::Array>(), Check);
    if (!json.Is<Json::Object>()) return;
    for (const auto& [name, member] : json.As<Json::Object>()) {
        if (name == Member) CheckTag(member.As<std::string>());
        Check(member);
    }
}

}  // namespace Levels::SaveData::TypeTags
