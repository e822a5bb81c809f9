/*
 * Binds a settings page to its controls and picks the one that counts as its first.
 */
#include "game/Settings/SettingsPage.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasGroup.h"

namespace Settings {

void SettingsPage::Describe(Engine::Fields& fields) {
    fields.Required("defaultButton", _defaultButton);
    fields.Optional("defaultButtonBackup", _defaultButtonBackup);
    fields.Required("defaultLastButton", _defaultLastButton);
    fields.Required("canvasGroup", _canvasGroup);
}

// The backup is optional, so a page whose default button can be hidden needs one set.
Engine::SceneObject* SettingsPage::DefaultButton() const {
    return (_defaultButton->IsActiveInHierarchy() ? _defaultButton : _defaultButtonBackup).Get();
}

}  // namespace Settings
