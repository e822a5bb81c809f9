#pragma once

#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Dialog {
class SceneDialogGraph;
}
namespace Events {
class BaseEvent;
class IntVariable;
}  // namespace Events
namespace MovePerson {
class PeopleQueue;
class SideWalk;
}  // namespace MovePerson
namespace People {
class MovableEntity;
}

namespace Bus {

/// One stop of a line or one round of a venue. It hides its boarders until their turn, then puts them on its
/// sidewalk, and starts the dialogs that belong to it.
class BusStop : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Gives the stop its place on the route, and tells its boarders where they get on.
    void SetStopNumber(int value);
    /// Makes this the stop being played; only the first call counts. While `loading` a saved level, the boarders
    /// appear without being queued, since they are about to get their saved seats.
    void NextStop(int stop, bool loading);
    bool IsReached() const { return _stopEnabled; }
    void DisableStop();
    /// Removes the boarders whose ride ended at or before the restored stop.
    void CheckPeopleAtStopAtLoad();
    /// The most that its boarders can still score once the level has reached `stop`.
    int PointsLeftAt(int stop) const;

    /// Fires once the boarders have dropped in.
    Engine::Signal<> EnableBusStop;
    /// Fires at the end of `CheckPeopleAtStopAtLoad`.
    Engine::Signal<> CheckOnLoad;

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine WaitAFrameAndDrop();
    void OpenDoorDialog();
    void OpenConfirmButtonDialog();
    void OpenPeopleAboutToLeaveDialog();
    void StartDialogAt(int stop, Engine::Ref<Dialog::SceneDialogGraph> dialog) const;

    std::vector<Engine::Ref<People::MovableEntity>> _peopleAtStop;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
    Engine::Ref<Events::BaseEvent> _roundStarted;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<Dialog::SceneDialogGraph> _openDoorDialog;
    Engine::Ref<Dialog::SceneDialogGraph> _confirmButtonPressedDialog;
    Engine::Ref<Dialog::SceneDialogGraph> _peopleAboutToLeaveDialog;
    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<MovePerson::SideWalk> _sideWalk;
    bool _stopEnabled = false;
    int _stop = 0;
};

}  // namespace Bus
