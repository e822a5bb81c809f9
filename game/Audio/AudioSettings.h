/*
 * Offers a setter and a getter for each volume, which pass a fixed parameter name to the shared
 * SetVolume or GetVolume. The mixer holds the values, so whatever else changes a parameter there
 * shows up in the getters too, but without AudioUpdated.
 */
#pragma once

#include <string_view>

#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Signal.h"

namespace Settings {

/// Turns the player's four volumes, each from 0 to 1, into the mixer's decibels and back.
class AudioSettings final : public Engine::Asset {
public:
    /// Fires after every set.
    Engine::Signal<> AudioUpdated;

    void Describe(Engine::Fields& fields) override;

    void SetMasterVolume(float volume) { SetVolume(Master, volume); }
    void SetMusicVolume(float volume) { SetVolume(Music, volume); }
    void SetFXVolume(float volume) { SetVolume(FX, volume); }
    void SetGibberishVolume(float volume) { SetVolume(Gibberish, volume); }

    float GetMasterVolume() const { return GetVolume(Master); }
    float GetMusicVolume() const { return GetVolume(Music); }
    float GetFXVolume() const { return GetVolume(FX); }
    float GetGibberishVolume() const { return GetVolume(Gibberish); }

private:
    // These names go to the mixer as they stand, so they have to match its parameters.
    static constexpr std::string_view Master = "MasterVolume";
    static constexpr std::string_view Music = "MusicVolume";
    static constexpr std::string_view FX = "FXVolume";
    static constexpr std::string_view Gibberish = "GibberishVolume";

    void SetVolume(std::string_view parameter, float volume);
    float GetVolume(std::string_view parameter) const;

    // Required, as setters and getters use it without a null check.
    Engine::Ref<Engine::AudioMixer> _audioMixer;
};

}  // namespace Settings
