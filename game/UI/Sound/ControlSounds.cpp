/*
 * Gives buttons, dropdowns, sliders and toggles their press and hover sounds. Each kind calls
 * SetUp with its control and then ties the control's signal to its own click handler. Playing
 * picks a random pitch around the one stored in SetUp, so the variation does not build up from
 * sound to sound.
 */
#include "game/UI/Sound/ControlSounds.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/Dropdown.h"
#include "engine/Widgets/Slider.h"
#include "engine/Widgets/Toggle.h"
#include "game/Audio/FXSingleton.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace UI::Sound {

using Engine::AudioSource;
using Engine::Fields;

void ControlPlaySound::Describe(Fields& fields) {
    fields.Required("audioSourcePress", _audioSourcePress);
    fields.Required("audioSourceHover", _audioSourceHover);
    fields.Optional("pitchRange", _pitchRange);
}

// The control is unset until SetUp has run, which for a button is as late as OnStart, so an
// earlier pointer is ignored.
void ControlPlaySound::OnPointerEnter() {
    if (_control && _control->IsInteractable()) PlayAudioClip(*_audioSourceHover, _hoverBasePitch);
}

// With a gamepad, selecting a control takes the place of hovering over it; otherwise selection
// stays silent.
void ControlPlaySound::OnSelect() {
    if (Pointer::VirtualMouseHandler::IsGamepad()) OnPointerEnter();
}

void ControlPlaySound::SetUp(Engine::Selectable& control) {
    _control = control;
    // Lets the controls sound in the pause menu, which pauses the listener.
    _audioSourcePress->SetIgnoreListenerPause(true);
    _audioSourceHover->SetIgnoreListenerPause(true);
    _pressBasePitch = _audioSourcePress->Pitch();
    _hoverBasePitch = _audioSourceHover->Pitch();
}

void ControlPlaySound::PlayAudioClip(AudioSource& source, float basePitch) const {
    // A base pitch of 1 and a range of 0.1 give a pitch between 0.9 and 1.1.
    source.SetPitch(Engine::Random::Range(basePitch - _pitchRange, basePitch + _pitchRange));
    source.Play();
}

void ButtonPlaySound::Describe(Fields& fields) {
    ControlPlaySound::Describe(fields);
    fields.Required("button", _button);
    fields.Optional("useFXSingleton", _useFXSingleton);
}

void ButtonPlaySound::OnStart() {
    SetUp(*_button);
    _button->Clicked.Register(this, &ButtonPlaySound::PlayClickSound);
}

void ButtonPlaySound::PlayClickSound() const {
    if (!_useFXSingleton) return PlayPress();
    // Passes on the clip with the same pitch span and volume, so the sound does not depend on this
    // object's own source.
    Audio::FXSingleton::Get()->PlayAudioClip(_audioSourcePress->Clip(), _pressBasePitch - _pitchRange,
                                             _pressBasePitch + _pitchRange, _audioSourcePress->Volume());
}

void DropdownPlaySound::Describe(Fields& fields) {
    ControlPlaySound::Describe(fields);
    fields.Required("dropDown", _dropDown);
}

void DropdownPlaySound::OnCreate() {
    SetUp(*_dropDown);
    _dropDown->ValueChanged.Register(this, &DropdownPlaySound::PlayClickSound);
}

void SliderPlaySound::Describe(Fields& fields) {
    ControlPlaySound::Describe(fields);
    fields.Required("slider", _slider);
    fields.Required("audioClips", _audioClips);
    fields.Optional("delay", _delay);
}

void SliderPlaySound::OnCreate() {
    SetUp(*_slider);
    _slider->ValueChanged.Register(this, &SliderPlaySound::PlayClickSound);
}

// Lets a sound that is still playing finish instead of starting it over.
void SliderPlaySound::PlayAudioClip(AudioSource& source, float basePitch) const {
    if (!source.IsPlaying()) ControlPlaySound::PlayAudioClip(source, basePitch);
}

void SliderPlaySound::PlayClickSound(float value) {
    // Cuts the value to whole hundredths, so tiny movements don't count: 0.503 and 0.508 both give
    // 50, and 0.517 gives 51.
    const auto hundredths = static_cast<int>(value * 100);
    // The new value is stored even if no sound follows, so the next call compares with the latest
    // position and not with the last one heard.
    const bool changed = std::exchange(_lastChange, hundredths) != hundredths;
    // Unscaled, because the delay must also run out while the game is paused.
    const double now = Engine::Time::UnscaledNow();
    if (!changed || _audioSourcePress->IsPlaying() || now <= _lastPress + _delay || _audioClips.empty()) return;
    _audioSourcePress->SetClip(Engine::Random::Pick(_audioClips));
    PlayPress();
    // Set just when a sound was started, so silent changes don't prolong the delay.
    _lastPress = now;
}

void TogglePlaySound::Describe(Fields& fields) {
    ControlPlaySound::Describe(fields);
    fields.Required("toggle", _toggle);
    fields.Optional("pressOnValueChange", _pressOnValueChange);
}

void TogglePlaySound::OnCreate() {
    SetUp(*_toggle);
    _toggle->ValueChanged.Register(this, &TogglePlaySound::PlayClickSound);
}

void TogglePlaySound::PlayClickSound() const {
    if (_pressOnValueChange) PlayPress();
}

}  // namespace UI::Sound
