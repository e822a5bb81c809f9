#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Button;
}

namespace UI::LevelEnd {

/// Opens the game's store page. In a build that has no such link the button is hidden.
class WishlistButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OpenSteamPage();

    Engine::Ref<Engine::Button> _button;
};

}  // namespace UI::LevelEnd
