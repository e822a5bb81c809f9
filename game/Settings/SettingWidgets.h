#pragma once

#include <array>

#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"

namespace Engine {
class Slider;
class Toggle;
class UIText;
}  // namespace Engine

namespace Settings {

class AudioSettings;

/// Binds a slider and its percentage to one of the mixer's volumes.
class AudioSlider : public Engine::Component {
public:
    enum class VolumeType { Master, Music, Fx, Gibberish };

    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVolume(float volume);
    void Show();

    Engine::Ref<AudioSettings> _audioSettings;
    Engine::Ref<Engine::UIText> _text;
    Engine::Ref<Engine::Slider> _slider;
    VolumeType _volumeKey = VolumeType::Master;
};

constexpr auto NamesOf(AudioSlider::VolumeType) {
    return std::array{"master", "music", "fx", "gibberish"};
}

/// Binds a slider to a whole number, and shows how far along its range that is.
class IntSlider : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVariable(float value) { _intVariable->SetValue(static_cast<int>(value)); }
    void Show();

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Events::IntVariable> _intVariable;
    Engine::Ref<Engine::UIText> _text;
};

/// Binds a toggle to a flag.
class ToggleSetting : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVariable(bool isOn) { _boolVariable->SetValue(isOn); }
    void Show();

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Events::BoolVariable> _boolVariable;
};

/// Hides a setting that means nothing on a phone. It stays on the laptops that run phone games in a window.
class DisableSettingOnMobile : public Engine::Component {
protected:
    void OnStart() override;
};

}  // namespace Settings
