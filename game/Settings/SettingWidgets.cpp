/*
 * Ties sliders and toggles to stored values in both directions. A player's input goes through the
 * widget's ValueChanged to the setting, and the setting's own change signal calls Show, which
 * updates the widget without notifying so that the two do not trigger each other endlessly. Each
 * binding registers in OnEnable and unregisters in OnDisable, and Show in OnEnable catches up with
 * changes made in between. DisableSettingOnMobile stands apart and decides once, at start, whether
 * its object stays active.
 */
#include "game/Settings/SettingWidgets.h"

#include "engine/Scene/Fields.h"
#include "engine/System/SystemInfo.h"
#include "engine/Widgets/Slider.h"
#include "engine/Widgets/Toggle.h"
#include "engine/Widgets/UIText.h"
#include "game/Audio/AudioSettings.h"

namespace Settings {
namespace {

struct Channel {
    float (AudioSettings::*get)() const;
    void (AudioSettings::*set)(float);
};

// The rows follow the order of VolumeType, whose number is the index: Fx is 2 and picks the FX
// pair. Reordering either one alone would bind sliders to the wrong volume.
const Channel& ChannelOf(AudioSlider::VolumeType type) {
    static constexpr std::array Channels{
        Channel{&AudioSettings::GetMasterVolume, &AudioSettings::SetMasterVolume},
        Channel{&AudioSettings::GetMusicVolume, &AudioSettings::SetMusicVolume},
        Channel{&AudioSettings::GetFXVolume, &AudioSettings::SetFXVolume},
        Channel{&AudioSettings::GetGibberishVolume, &AudioSettings::SetGibberishVolume},
    };
    return Channels[static_cast<std::size_t>(type)];
}

// The slider is set first because the percentage is read back from it; a normalized 0.125 gives
// 12.5 and shows as 13.
void ShowValue(float value, Engine::Slider& slider, Engine::UIText& percentage) {
    slider.SetValueWithoutNotify(value);
    percentage.SetText(std::to_string(std::lround(slider.NormalizedValue() * 100)));
}

}  // namespace

void AudioSlider::Describe(Engine::Fields& fields) {
    fields.Required("audioSettings", _audioSettings);
    fields.Required("text", _text);
    fields.Required("slider", _slider);
    fields.Required("volumeKey", _volumeKey);
}

void AudioSlider::OnEnable() {
    Show();
    _slider->ValueChanged.Register(this, &AudioSlider::SetVolume);
    _audioSettings->AudioUpdated.Register(this, &AudioSlider::Show);
}

void AudioSlider::OnDisable() {
    _slider->ValueChanged.UnRegister(this);
    _audioSettings->AudioUpdated.UnRegister(this);
}

void AudioSlider::SetVolume(float volume) {
    // The percentage is redrawn only once AudioUpdated leads to Show.
    std::invoke(ChannelOf(_volumeKey).set, *_audioSettings, volume);
}

void AudioSlider::Show() {
    ShowValue(std::invoke(ChannelOf(_volumeKey).get, *_audioSettings), *_slider, *_text);
}

void IntSlider::Describe(Engine::Fields& fields) {
    fields.Required("slider", _slider);
    fields.Required("intVariable", _intVariable);
    fields.Required("text", _text);
}

void IntSlider::OnEnable() {
    _intVariable->ChangedEvent()->Register(this, &IntSlider::Show);
    _slider->ValueChanged.Register(this, &IntSlider::SetVariable);
    Show();
}

void IntSlider::OnDisable() {
    _intVariable->ChangedEvent()->UnRegister(this);
    _slider->ValueChanged.UnRegister(this);
}

void IntSlider::Show() {
    ShowValue(static_cast<float>(_intVariable->Value()), *_slider, *_text);
}

void ToggleSetting::Describe(Engine::Fields& fields) {
    fields.Required("toggle", _toggle);
    fields.Required("boolVariable", _boolVariable);
}

void ToggleSetting::OnEnable() {
    _toggle->ValueChanged.Register(this, &ToggleSetting::SetVariable);
    _boolVariable->ValueChanged()->Register(this, &ToggleSetting::Show);
    Show();
}

void ToggleSetting::OnDisable() {
    _toggle->ValueChanged.UnRegister(this);
    _boolVariable->ValueChanged()->UnRegister(this);
}

void ToggleSetting::Show() {
    _toggle->SetIsOnWithoutNotify(_boolVariable->Value());
}

void DisableSettingOnMobile::OnStart() {
    // Only a system name containing "Chrome", in that spelling, keeps the object active.
    Owner().SetActive(Engine::SystemInfo::OperatingSystem().find("Chrome") != std::string::npos);
}

}  // namespace Settings
