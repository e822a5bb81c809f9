#pragma once

#include <optional>
#include <string>

namespace Engine {
class JsonFields;
}

namespace Levels::SaveData {

/// The root record of the settings file. A section that the file holds as null is empty.
struct SettingsSaveData {
    /// The linear volume, 0 to 1, of each mixer channel.
    struct AudioSettings {
        float MasterVolume = 0;
        float MusicVolume = 0;
        float FXVolume = 0;
        float GibberishVolume = 0.5F;

        bool IsDifferent(const AudioSettings& other) const;
        void Describe(Engine::JsonFields& fields);
    };

    /// How the player points and picks up.
    struct ControlsSettings {
        bool CursorAssist = false;
        int CursorSpeed = 0;
        bool TapToHold = false;
        bool RumbleEnabled = true;
        bool ShowConfirmPopup = true;
        /// Part of the file's format only: always 0.
        int ConfirmPopup = 0;

        bool IsDifferent(const ControlsSettings& other) const;
        void Describe(Engine::JsonFields& fields);
    };

    /// The pace of the game and how often passengers complain.
    struct GameplaySettings {
        float ScoreMultiplayer = 1;
        float ComplainChance = 1;

        bool IsDifferent(const GameplaySettings& other) const;
        void Describe(Engine::JsonFields& fields);
    };

    std::optional<AudioSettings> Audio;
    std::string SavedLanguage;
    std::optional<ControlsSettings> Controls;
    std::optional<GameplaySettings> Gameplay;

    bool IsDifferent(const SettingsSaveData& other) const;
    void Describe(Engine::JsonFields& fields);
};

}  // namespace Levels::SaveData
