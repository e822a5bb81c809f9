#pragma once

namespace Engine {
class JsonFields;
}

namespace Levels {

/// A snapshot of a level's three progress flags.
struct LevelState {
    bool Perfected = false;
    bool Completed = false;
    bool Unlocked = false;

    bool operator==(const LevelState&) const = default;
    void Describe(Engine::JsonFields& fields);
};

}  // namespace Levels
