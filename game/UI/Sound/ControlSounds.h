#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Widgets/PointerListener.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Dropdown;
class Selectable;
class Slider;
class Toggle;
}  // namespace Engine

namespace UI::Sound {

/// A control's hover and press sounds, each on a source of its own at a slightly random pitch; heard while paused.
class ControlPlaySound : public Engine::Component, public Engine::PointerListener {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPointerEnter() override;
    /// For a gamepad or a keyboard, moving the focus is what hovering is for a mouse.
    void OnSelect() override;

protected:
    /// Takes the sources' present pitches as their base.
    void SetUp(Engine::Selectable& control);
    virtual void PlayAudioClip(Engine::AudioSource& source, float basePitch) const;
    void PlayPress() const { PlayAudioClip(*_audioSourcePress, _pressBasePitch); }

    Engine::Ref<Engine::AudioSource> _audioSourcePress;
    float _pitchRange = 0.25F;
    float _pressBasePitch = 1;

private:
    Engine::Ref<Engine::AudioSource> _audioSourceHover;
    float _hoverBasePitch = 1;
    Engine::Ref<Engine::Selectable> _control;
};

/// A button's sounds. One that its own click hides must press through the shared player to be heard.
class ButtonPlaySound : public ControlPlaySound {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    void PlayClickSound() const;

    Engine::Ref<Engine::Button> _button;
    bool _useFXSingleton = false;
};

/// A dropdown's sounds: a press when it is clicked, and another when a choice is made.
class DropdownPlaySound : public ControlPlaySound {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPointerClick() override { PlayPress(); }

protected:
    void OnCreate() override;

private:
    void PlayClickSound() const { PlayPress(); }

    Engine::Ref<Engine::Dropdown> _dropDown;
};

/// A slider's sounds: a tick for each hundredth that the value crosses, but never one over another.
class SliderPlaySound : public ControlPlaySound {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void PlayAudioClip(Engine::AudioSource& source, float basePitch) const override;

private:
    void PlayClickSound(float value);

    Engine::Ref<Engine::Slider> _slider;
    std::vector<Engine::Ref<Engine::AudioClip>> _audioClips;
    float _delay = 0.01F;
    int _lastChange = 50;
    double _lastPress = 0;
};

/// A toggle's sounds.
class TogglePlaySound : public ControlPlaySound {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void PlayClickSound() const;

    Engine::Ref<Engine::Toggle> _toggle;
    bool _pressOnValueChange = true;
};

}  // namespace UI::Sound
