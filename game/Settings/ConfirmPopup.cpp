/*
 * Ties a toggle to the inverse of _showConfirmPopup, in both directions, and saves the settings on
 * closing if the player used the toggle.
 */
#include "game/Settings/ConfirmPopup.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Toggle.h"
#include "game/Settings/SettingsMenu.h"

namespace Settings {

void ConfirmPopup::Describe(Engine::Fields& fields) {
    SettingsPopup::Describe(fields);
    fields.Required("showConfirmPopup", _showConfirmPopup);
    fields.Required("toggle", _toggle);
    fields.Required("settingsMenu", _settingsMenu);
}

void ConfirmPopup::OnStart() {
    SettingsPopup::OnStart();
    ConfirmChanged();
    _toggle->ValueChanged.Register(this, &ConfirmPopup::ValueChanged);
    _showConfirmPopup->ValueChanged()->Register(this, &ConfirmPopup::ConfirmChanged);
}

void ConfirmPopup::OnDisable() {
    SettingsPopup::OnDisable();
    // Only the toggle sets the flag and OnEnable clears it, so a change made elsewhere causes no
    // save here.
    if (_hasValueChanged) _settingsMenu->SaveCurrentSettings();
}

void ConfirmPopup::ValueChanged(bool active) {
    _showConfirmPopup->SetValue(!active);
    _hasValueChanged = true;
}

void ConfirmPopup::ConfirmChanged() {
    // A stored true shows as an unticked toggle.
    _toggle->SetIsOnWithoutNotify(!_showConfirmPopup->Value());
}

}  // namespace Settings
