/*
 * Restores one achievement and announces when it is earned. With a counter, its Updated signal
 * leads through StatUpdated to MarkAsComplete, which fires AchievementUpdated.
 */
#include "game/Achievements/AchievementConfig.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"

namespace Achievements {

void AchievementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("platformKey", _platformKey);
    fields.Optional("stat", _stat);
}

void AchievementConfig::Initialize(bool completed, const std::optional<Platforms::NoPlatform::StatData>& statData) {
    // The library passes saved records first and then a blank state for each achievement; this
    // keeps the blank from replacing the record.
    if (_initialized) return;
    _isCompleted = completed;
    _initialized = true;
    if (!_stat) return;
    _stat->Updated.Register(this, &AchievementConfig::StatUpdated);
    // Set silently, so restoring a full counter does not announce it again.
    _stat->SetValueWithoutNotify(statData ? statData->Value : 0);
}

void AchievementConfig::MarkAsComplete() {
    Engine::Log::Info("ACHIEVEMENT {0} Triggered", Name());
    if (_isCompleted) return;
    // A counter is recounted from the progress at every start, so it is its own record.
    if (!_stat) _isCompleted = true;
    Engine::Log::Info("ACHIEVEMENT {0} COMPLETED", Name());
    AchievementUpdated.Fire(*this);
}

void AchievementConfig::StatUpdated() {
    if (_stat->IsAtMax()) MarkAsComplete();
}

}  // namespace Achievements
