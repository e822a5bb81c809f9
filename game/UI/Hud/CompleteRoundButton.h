#pragma once

#include "engine/Scene/Component.h"

namespace Blocks {
class SidewalkGridLocator;
}
namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine
namespace Events {
class BaseEvent;
class BoolVariable;
class IntVariable;
}  // namespace Events
namespace MovePerson {
class MovePeopleMode;
class PeopleQueue;
}  // namespace MovePerson
namespace People {
class PeopleRepository;
}
namespace Settings {
class ConfirmPopup;
}
namespace UI::Input {
class GlyphImage;
}

namespace UI {

/// Ends the seating at a stop. It can be pressed once nobody waits, and warns while somebody is unhappy.
class CompleteRoundButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    virtual bool ButtonInteractable() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void CompleteRound();
    void ConfirmAction();
    void RoundStarted() { _busStarted = false; }

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
    Engine::Ref<MovePerson::MovePeopleMode> _movePeopleMode;
    Engine::Ref<Events::BaseEvent> _roundStarted;
    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<Input::GlyphImage> _glyphImage;
    Engine::Ref<Engine::SceneObject> _warningIcon;
    Engine::Ref<People::PeopleRepository> _peopleRepository;
    Engine::Ref<Settings::ConfirmPopup> _confirmPopup;
    Engine::Ref<Events::BoolVariable> _showConfirmPopup;
    Engine::Ref<Events::BoolVariable> _isMenuOpen;
    Engine::Ref<Events::BoolVariable> _isDialogOpen;
    bool _busStarted = false;
    bool _warningEnabled = false;
};

/// Also waits for every block to be taken off the sidewalk.
class CompleteRoundButtonWithGrid : public CompleteRoundButton {
public:
    void Describe(Engine::Fields& fields) override;

private:
    bool ButtonInteractable() const override;

    Engine::Ref<Blocks::SidewalkGridLocator> _sidewalkGridLocator;
};

}  // namespace UI
