#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Button;
}
namespace Events {
class BaseEvent;
}

namespace UI {

/// Two buttons that each announce a pointer mode.
class SelectModeUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Engine::Ref<Engine::Button> _selectMode;
    Engine::Ref<Engine::Button> _deleteMode;
    Engine::Ref<Events::BaseEvent> _selectModeEvent;
    Engine::Ref<Events::BaseEvent> _deleteModeEvent;
};

}  // namespace UI
