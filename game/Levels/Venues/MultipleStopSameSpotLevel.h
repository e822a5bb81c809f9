#pragma once

#include <vector>

#include "game/Levels/LevelScript.h"

namespace Bus {
class BusStop;
}
namespace Events {
class BaseEvent;
}
namespace Levels {
class SelectedLevel;
}

namespace Cinema {

/// The script of a level with several rounds in one place, between which people leave and others arrive.
class MultipleStopSameSpotLevel : public Levels::LevelScript {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    void LevelFinishedLoading() { StartRound(); }
    void ScoreFinishedEvent();
    void EnableNextStop();
    void LoadMidLevelProgress();
    Bus::BusStop& Stop(int index) const;

    std::vector<Engine::Ref<Bus::BusStop>> _busStops;
    Engine::Ref<Events::BaseEvent> _scoreFinishedEvent;
    Engine::Ref<Events::BaseEvent> _everyoneIsDown;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<Events::BaseEvent> _loadMidLevelProgressEvent;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Events::BaseEvent> _saveMidLevelProgressEvent;
};

}  // namespace Cinema
