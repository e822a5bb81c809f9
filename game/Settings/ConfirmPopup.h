#pragma once

#include "game/Events/Variables.h"
#include "game/Settings/SettingsPopup.h"

namespace Engine {
class Toggle;
}

namespace Settings {

class SettingsMenu;

/// The question before a stop is completed with unhappy passengers, with a toggle to stop asking it.
class ConfirmPopup : public SettingsPopup {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override { _hasValueChanged = false; }
    void OnStart() override;
    void OnDisable() override;

private:
    void ValueChanged(bool active);
    void ConfirmChanged();

    Engine::Ref<Events::BoolVariable> _showConfirmPopup;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<SettingsMenu> _settingsMenu;
    bool _hasValueChanged = false;
};

}  // namespace Settings
