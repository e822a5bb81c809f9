#pragma once

#include "engine/Scene/Component.h"

namespace Events {
class BaseEvent;
class IntVariable;
}  // namespace Events

namespace Levels {

/// Runs the rounds of a level; every level has exactly one.
class LevelScript : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Before the passengers, who add to the maximum score and need to know where they board.
    int CreationOrder() const override { return -1; }

protected:
    bool IsAtLastStop() const;
    void StartRound();
    void EndLevel();

    Engine::Ref<Events::IntVariable> _maxScore;
    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<Events::BaseEvent> _levelFinishedLoadingEvent;

private:
    Engine::Ref<Events::BaseEvent> _levelEndedEvent;
    Engine::Ref<Events::BaseEvent> _roundStarted;
};

}  // namespace Levels
