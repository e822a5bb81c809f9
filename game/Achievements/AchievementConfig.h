#pragma once

#include <optional>
#include <string>

#include "game/Achievements/AchievementStat.h"
#include "game/Platforms/AchievementData.h"

namespace Achievements {

/// One achievement, earned by a deed or by its counter reaching the maximum.
class AchievementConfig : public Engine::Asset {
public:
    const std::string& Key() const { return _platformKey; }
    Engine::Ref<AchievementStat> Stat() const { return _stat; }
    bool Completed() const { return _isCompleted; }

    /// Restores the saved state. Only the first call counts.
    void Initialize(bool completed, const std::optional<Platforms::NoPlatform::StatData>& statData);
    void MarkAsComplete();

    void Describe(Engine::Fields& fields) override;

    Engine::Signal<AchievementConfig&> AchievementUpdated;

private:
    void OnDisable() override { _initialized = false; }
    void StatUpdated();

    std::string _platformKey;
    Engine::Ref<AchievementStat> _stat;
    bool _isCompleted = false;
    bool _initialized = false;
};

}  // namespace Achievements
