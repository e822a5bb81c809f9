/*
 * Declares the component that turns two events, the level's end and the pause request, into popups
 * on one canvas. Both kinds go through WaitToShow, and the last two fields settle whose turn it
 * is.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "game/Events/Events.h"
#include "game/UI/LevelEnd/IShowPopup.h"

namespace Engine {
class Canvas;
}

namespace Rendering {
class BlurRenderer;
}

namespace UI {

class PauseMenu;

namespace Credits {
class CreditsMenu;
}

namespace LevelEnd {
class LevelEndedPopup;
}

/// Puts the pause menu or the level's result, never both, over a blurred picture of the game.
class ShowLevelEndPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    void ShowPopup();
    Engine::Routine WaitToShowEndPopup();
    void LevelEndMenuAnimationEnded();
    Engine::Routine WaitToShowCredits();

    void OpenPauseMenu();
    Engine::Routine WaitToShowPauseMenu();
    void PauseHidden();

    Engine::Routine WaitToShow(LevelEnd::IShowPopup& popup);

    Engine::Ref<LevelEnd::LevelEndedPopup> _levelEndedPopup;
    Engine::Ref<PauseMenu> _pauseMenu;
    Engine::Ref<Events::BaseEvent> _levelEndedEvent;
    Engine::Ref<Rendering::BlurRenderer> _blurRenderer;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Events::BaseEvent> _openPauseMenu;
    float _showEndPopupDelay = 0.5F;
    float _showCreditsDelay = 2;
    Engine::Ref<Credits::CreditsMenu> _creditsMenu;

    // Pause menus asked for but not yet opened, counted up and down around WaitToShow. The result
    // may start only at 0.
    int _pausesOnTheirWay = 0;
    // Set once and never cleared, so the pause menu stays unavailable for the rest of this
    // component's life.
    bool _resultHasItsTurn = false;
};

}  // namespace UI
