#pragma once

#include <optional>
#include <string>

namespace Engine {
class JsonFields;
}

namespace Platforms::NoPlatform {

/// The saved form of an achievement's counter.
struct StatData {
    int Value = 0;
    int MaxValue = 0;

    void Describe(Engine::JsonFields& fields);
};

/// The saved form of one achievement. The achievements file is an array of these.
struct AchievementData {
    std::string Key;
    bool Completed = false;
    std::optional<StatData> Stat;

    void Describe(Engine::JsonFields& fields);
};

}  // namespace Platforms::NoPlatform
