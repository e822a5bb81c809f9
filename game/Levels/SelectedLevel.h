#pragma once

#include "game/Levels/LevelData.h"

namespace Levels {

/// The level that is being loaded or played.
class SelectedLevel : public Engine::Asset {
public:
    Engine::Ref<LevelData> Value() const { return _selectedLevel; }
    void Set(Engine::Ref<LevelData> level) { _selectedLevel = level; }

private:
    Engine::Ref<LevelData> _selectedLevel;
};

}  // namespace Levels
