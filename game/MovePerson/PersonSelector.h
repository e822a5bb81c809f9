/*
 * Declares the component that stands between the input actions, the level's events and the active
 * mode. The flags and variables it holds together decide, through CanInteract, whether input and
 * updates get through.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"

namespace Engine {
class InputAction;
}

namespace MovePerson {

class MovePeopleMode;
class SeatMarker;
class SelectMode;
class TouchSelectedAppearAnimation;

/// Passes the player's input on to the level's mode, and runs that mode, whenever the level may be played.
class PersonSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool CanInteract() const;
    // Gives the passenger mode itself, not _currentMode, and without a null test.
    MovePeopleMode& Mode() const { return *_movePeopleMode; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetNormalMode();
    void ListenToInput();
    void ListenToLevel();
    /// Calls the mode when the signal fires, if the player can interact then.
    void Forward(Engine::Signal<>& signal, void (MovePeopleMode::*input)());

    void LevelEnded();
    void TransitionStarted();
    void TransitionFinished() { _transitioning = false; }
    void MenuOpenChanged(bool isOpen) const;
    void UnHover() const;

    Engine::Ref<MovePeopleMode> _movePeopleMode;
    Engine::Ref<Events::BoolVariable> _isDialogOpen;
    Engine::Ref<Events::BoolVariable> _isMenuOpen;
    Engine::Ref<SeatMarker> _marker;
    Engine::Ref<TouchSelectedAppearAnimation> _touchSelection;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<Events::BaseEvent> _roundStarted;
    Engine::Ref<Events::BaseEvent> _levelEndedEvent;
    Engine::Ref<Events::BaseEvent> _openPauseMenu;
    Engine::Ref<Engine::InputAction> _startAction;
    Engine::Ref<Engine::InputAction> _endAction;
    Engine::Ref<Engine::InputAction> _tap;
    Engine::Ref<Engine::InputAction> _hold;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;

    // Empty until OnStart calls SetNormalMode, which then points it at _movePeopleMode.
    Engine::Ref<SelectMode> _currentMode;
    // Set by LevelEnded and never cleared in this class, so interaction stays blocked for the rest
    // of the component's life.
    bool _levelFinished = false;
    // A flag, not a count: after two starts, a single finish already lifts the block.
    bool _transitioning = false;
};

}  // namespace MovePerson
