#pragma once

#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"

namespace Levels {

class CurrentLevelConfiguration;
class LevelData;
class SelectedLevel;

/// Records the result of a finished level, unlocks what it earns, and saves the progress.
class LevelEnded : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnLevelEnd();
    void UnlockLevelAfter(const LevelData& level);

    Engine::Ref<Events::BaseEvent> _levelEndedEvent;
    Engine::Ref<Events::IntVariable> _currentScore;
    Engine::Ref<Events::IntVariable> _maxScore;
    Engine::Ref<Events::BoolVariable> _newCityUnlocked;
    Engine::Ref<SelectedLevel> _selectedLevel;
    Engine::Ref<CurrentLevelConfiguration> _levelConfiguration;
};

}  // namespace Levels
