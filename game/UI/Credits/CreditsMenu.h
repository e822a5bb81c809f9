#pragma once

#include "game/UI/LevelEnd/IShowPopup.h"
#include "game/UI/UIMenu.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace People {
class BaseDresser;
}

namespace UI::Credits {

class CreditsRoll;

/// The credits screen. When its roll ends, Nat has the last word and a button leads back to the map.
class CreditsMenu : public UIMenu, public LevelEnd::IShowPopup {
public:
    /// Starts the roll.
    void ShowPopup() override;
    bool IsShown() const override;
    /// Fades the screen in, then starts the roll.
    void ShowWithFadeIn();

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void ShowNatsDialog();
    void GoToLevelMenu();

    Engine::Ref<CreditsRoll> _creditsRoll;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeInTime = 0.5F;
    Engine::Ref<Engine::SceneObject> _dialog;
    Engine::Ref<People::BaseDresser> _natBaseDresser;
    Engine::Ref<Engine::Button> _fakeButton;
};

}  // namespace UI::Credits
