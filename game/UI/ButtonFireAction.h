#pragma once

#include "engine/Scene/Component.h"
#include "game/Events/Events.h"

namespace Engine {
class Button;
}

namespace UI {

/// Fires an event when a button is clicked.
class ButtonFireAction : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    void FireAction() { _action->Fire(); }

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Events::BaseEvent> _action;
};

}  // namespace UI
