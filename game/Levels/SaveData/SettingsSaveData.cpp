/*
 * Compares two settings records and lists their stored members for the JSON file. The comparison
 * at the root goes through the language and the three sections and stops at the first difference;
 * each section compares its own values, the fractional ones within a tolerance. The root's
 * Describe hands over whole sections, whose own Describe methods name the values inside.
 */
#include "game/Levels/SaveData/SettingsSaveData.h"

#include <cmath>

#include "engine/Data/JsonFields.h"

namespace Levels::SaveData {
namespace {

// An absolute distance, whatever the size of the values: volumes of 0.5 and 0.50005 count as
// equal, 0.5 and 0.501 as different.
constexpr float Tolerance = 0.0001F;

bool Differ(float a, float b) {
    return std::abs(a - b) > Tolerance;
}

// Two empty sections are equal, and an empty one differs from a filled one even if that holds only
// defaults. The contents are compared only when both are there.
template <class Section>
bool Differ(const std::optional<Section>& a, const std::optional<Section>& b) {
    return a && b ? a->IsDifferent(*b) : a.has_value() != b.has_value();
}

}  // namespace

bool SettingsSaveData::AudioSettings::IsDifferent(const AudioSettings& other) const {
    return Differ(MasterVolume, other.MasterVolume) || Differ(MusicVolume, other.MusicVolume) ||
           Differ(FXVolume, other.FXVolume) || Differ(GibberishVolume, other.GibberishVolume);
}

void SettingsSaveData::AudioSettings::Describe(Engine::JsonFields& fields) {
    fields.Member("MasterVolume", MasterVolume);
    fields.Member("MusicVolume", MusicVolume);
    fields.Member("FXVolume", FXVolume);
    fields.Member("GibberishVolume", GibberishVolume);
}

bool SettingsSaveData::ControlsSettings::IsDifferent(const ControlsSettings& other) const {
    return CursorAssist != other.CursorAssist || CursorSpeed != other.CursorSpeed || TapToHold != other.TapToHold ||
           RumbleEnabled != other.RumbleEnabled;
}

void SettingsSaveData::ControlsSettings::Describe(Engine::JsonFields& fields) {
    fields.Member("CursorAssist", CursorAssist);
    fields.Member("CursorSpeed", CursorSpeed);
    fields.Member("TapToHold", TapToHold);
    fields.Member("RumbleEnabled", RumbleEnabled);
    fields.Member("ConfirmPopup", ConfirmPopup);
    fields.Member("ShowConfirmPopup", ShowConfirmPopup);
}

bool SettingsSaveData::GameplaySettings::IsDifferent(const GameplaySettings& other) const {
    return Differ(ScoreMultiplayer, other.ScoreMultiplayer) || Differ(ComplainChance, other.ComplainChance);
}

void SettingsSaveData::GameplaySettings::Describe(Engine::JsonFields& fields) {
    fields.Member("ScoreMultiplayer", ScoreMultiplayer);
    fields.Member("ComplainChance", ComplainChance);
}

bool SettingsSaveData::IsDifferent(const SettingsSaveData& other) const {
    return SavedLanguage != other.SavedLanguage || Differ(Audio, other.Audio) || Differ(Gameplay, other.Gameplay) ||
           Differ(Controls, other.Controls);
}

// The names are keys of the stored file, so a renamed one no longer matches the files already
// written.
void SettingsSaveData::Describe(Engine::JsonFields& fields) {
    fields.Member("Audio", Audio);
    fields.Member("SavedLanguage", SavedLanguage);
    fields.Member("Controls", Controls);
    fields.Member("Gameplay", Gameplay);
}

}  // namespace Levels::SaveData
