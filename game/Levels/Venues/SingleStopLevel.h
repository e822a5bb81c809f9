#pragma once

#include "game/Levels/LevelScript.h"

namespace Bus {
class BusStop;
}
namespace Events {
class BaseEvent;
}

namespace Wedding {

/// The script of a level with one round, which ends once everyone has been scored.
class SingleStopLevel : public Levels::LevelScript {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void ScoreFinishedEvent() { EndLevel(); }

    Engine::Ref<Bus::BusStop> _busStop;
    Engine::Ref<Events::BaseEvent> _scoreFinishedEvent;
};

}  // namespace Wedding
