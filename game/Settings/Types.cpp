/*
 * Adds the settings components to the type registry, as one of the groups that RegisterGameTypes
 * calls. The list is kept by hand, so a new component needs a line here.
 */
#include "game/Settings/Types.h"

#include "game/Settings/ConfirmPopup.h"
#include "game/Settings/GameplayDropdowns.h"
#include "game/Settings/SettingWidgets.h"
#include "game/Settings/SettingsMenu.h"
#include "game/Settings/SettingsPage.h"
#include "game/Settings/VideoDropdowns.h"

namespace Settings {

// Dropdowns are listed by their concrete classes; BaseDropdown, which the video ones derive from,
// is not registered.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<SettingsMenu>();
    types.Add<SettingsPage>();
    types.Add<SettingsPopup>();
    types.Add<ConfirmPopup>();
    types.Add<AudioSlider>();
    types.Add<IntSlider>();
    types.Add<ToggleSetting>();
    types.Add<DisableSettingOnMobile>();
    types.Add<ComplainChanceDropdown>();
    types.Add<ScoreMultiplayerDropdown>();
    types.Add<LanguageDropdown>();
    types.Add<FPSDropdown>();
    types.Add<ResolutionDropdown>();
    types.Add<ScreenModeDropdown>();
}

}  // namespace Settings
