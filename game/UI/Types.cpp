/*
 * Enters the interface's component types in the engine's type registry, with one call for each
 * type. The types are template arguments, so the header of each has to be included above. A new
 * component of this kind therefore needs two additions here, its header and its entry.
 */
#include "game/UI/Types.h"

#include "game/UI/BusSceneManagement.h"
#include "game/UI/ButtonFireAction.h"
#include "game/UI/ButtonPlayClip.h"
#include "game/UI/Credits/CreditsMenu.h"
#include "game/UI/Credits/CreditsRoll.h"
#include "game/UI/LevelEnd/LevelEndScoreFill.h"
#include "game/UI/LevelEnd/LevelEndedPopup.h"
#include "game/UI/LevelEnd/NewCityUI.h"
#include "game/UI/LevelEnd/ShowLevelEndPopup.h"
#include "game/UI/LevelEnd/WishlistButton.h"
#include "game/UI/LevelSelect/CityMap.h"
#include "game/UI/LevelSelect/EpilogueStar.h"
#include "game/UI/LevelSelect/LevelCard.h"
#include "game/UI/LevelSelect/LevelDots.h"
#include "game/UI/LevelSelect/LevelMenu.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/UI/PauseMenu.h"
#include "game/UI/PressButtonWithInputAction.h"
#include "game/UI/Sound/ControlSounds.h"
#include "game/UI/SplashScreen.h"
#include "game/UI/ToggleOnOffAnimation.h"
#include "game/UI/TransitionHandler.h"
#include "game/UI/UIMenuElement.h"

namespace UI {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<UIMenu>();
    types.Add<UIMenuElement>();
    // Derives from UIMenuElement, yet has an entry of its own beside its base.
    types.Add<UIMenuDropdownElement>();
    types.Add<PressButtonWithInputAction>();
    types.Add<BackButtonPressButtonWithInputAction>();
    types.Add<ButtonFireAction>();
    types.Add<ToggleOnOffAnimation>();
    types.Add<ButtonPlayClip>();
    // The four concrete control sounds are entered, while the ControlPlaySound base they share is
    // not.
    types.Add<Sound::ButtonPlaySound>();
    types.Add<Sound::DropdownPlaySound>();
    types.Add<Sound::SliderPlaySound>();
    types.Add<Sound::TogglePlaySound>();
    types.Add<PauseMenu>();
    types.Add<BusSceneManagement>();
    // This type and the next come from one header but are separate components: the first sits with
    // the lock, the second with a canvas.
    types.Add<TransitionHandler>();
    types.Add<GraphicRaycasterHandler>();
    types.Add<SplashScreen>();
    types.Add<Menu::MainMenu>();
    types.Add<Credits::CreditsMenu>();
    types.Add<Credits::CreditsRoll>();
    types.Add<LevelSelect::LevelMenu>();
    types.Add<LevelSelect::CityMap>();
    types.Add<LevelSelect::FakeUIMenuElement>();
    types.Add<LevelSelect::LevelDots>();
    types.Add<LevelSelect::LevelDot>();
    types.Add<LevelSelect::LevelCard>();
    types.Add<LevelSelect::EpilogueStar>();
    // This type and the next live directly in UI although their headers are in the LevelEnd
    // folder, so they take no LevelEnd qualifier, unlike the three after them.
    types.Add<ShowLevelEndPopup>();
    types.Add<LevelEndScoreFill>();
    types.Add<LevelEnd::LevelEndedPopup>();
    types.Add<LevelEnd::NewCityUI>();
    types.Add<LevelEnd::WishlistButton>();
}

}  // namespace UI
