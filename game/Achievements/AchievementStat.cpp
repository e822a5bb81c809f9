/*
 * Stores a counter's new value, logs it and tells listeners.
 */
#include "game/Achievements/AchievementStat.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"

namespace Achievements {

void AchievementStat::Describe(Engine::Fields& fields) {
    fields.Optional("maxValue", _maxValue);
}

void AchievementStat::SetValue(int value) {
    if (_value > _maxValue) Engine::Log::Error("ACHIEVEMENT STAT{0} TOO BIG {1}", Name(), _value);
    _value = value;
    Engine::Log::Info("ACHIEVEMENT STAT {0} UPDATED {1}", Name(), _value);
    // Fires after the value is stored, since listeners read it back, and even when it is
    // unchanged.
    Updated.Fire();
}

}  // namespace Achievements
