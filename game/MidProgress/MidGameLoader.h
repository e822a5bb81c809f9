#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Levels/SaveData/LevelProgress.h"

namespace Events {
class BaseEvent;
class BoolVariable;
class IntVariable;
}  // namespace Events
namespace Levels {
class CurrentLevelConfiguration;
class SelectedLevel;
}  // namespace Levels

namespace MidProgress {

class MidProgressLoaderBase;
class MidProgressLoaderRepository;

/// The unfinished play of the selected level, or none.
const Levels::SaveData::LevelMidProgress* SavedProgress(const Levels::SelectedLevel& selectedLevel);

/// Saves the level after each stop, and puts it back as it was when the player returns to it.
class MidGameLoader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { DropImpossibleProgress(); }
    void OnDestroy() override;

    void Save();
    void Load() { StartRoutine(LoadAtEndOfFrame()); }
    Engine::Routine LoadAtEndOfFrame();
    void Restore(const Levels::SaveData::LevelMidProgress& saved);
    void DropImpossibleProgress();

    Engine::Ref<Events::BaseEvent> _loadMidLevelProgressEvent;
    Engine::Ref<Events::BaseEvent> _saveMidLevelProgressEvent;
    Engine::Ref<MidProgressLoaderRepository> _midProgressLoaderRepository;
    /// Every loader of the scene.
    std::vector<Engine::Ref<MidProgressLoaderBase>> _loaders;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    Engine::Ref<Events::IntVariable> _currentScore;
    Engine::Ref<Events::IntVariable> _maxScore;
    Engine::Ref<Events::BoolVariable> _canShowComplains;
};

}  // namespace MidProgress
