#include "game/UI/Types.h"

#include "game/UI/BusSceneManagement.h"
#include "game/UI/ButtonFireAction.h"
#include "game/UI/ButtonPlayClip.h"
#include "game/UI/PauseMenu.h"
#include "game/UI/PressButtonWithInputAction.h"
#include "game/UI/Sound/ControlSounds.h"
#include "game/UI/ToggleOnOffAnimation.h"
#include "game/UI/UIMenuElement.h"

namespace UI {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<UIMenu>();
    types.Add<UIMenuElement>();
    types.Add<UIMenuDropdownElement>();
    types.Add<PressButtonWithInputAction>();
    types.Add<BackButtonPressButtonWithInputAction>();
    types.Add<ButtonFireAction>();
    types.Add<ToggleOnOffAnimation>();
    types.Add<ButtonPlayClip>();
    types.Add<Sound::ButtonPlaySound>();
    types.Add<Sound::DropdownPlaySound>();
    types.Add<Sound::SliderPlaySound>();
    types.Add<Sound::TogglePlaySound>();
    types.Add<PauseMenu>();
    types.Add<BusSceneManagement>();
}

}  // namespace UI
