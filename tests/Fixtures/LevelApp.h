#pragma once

#include <string>
#include <vector>

#include "tests/Fixtures/GameApp.h"

namespace Levels {
class LevelData;
}

namespace Testing {

/// Plays a level written in the test, without the menus and without a pointer.
class LevelApp : public GameApp {
public:
    /// `level` is the text of a level file, and `assets` that of an asset file for `AddAssets`.
    explicit LevelApp(const std::string& level, const std::string& assets = "{}");

    /// Loads the level again as the scene flow would, resuming its unfinished play if it has any.
    void Reenter();
    static Levels::LevelData& Level();

    /// Moves a passenger, by its name, to a seat such as "r0c1".
    void Sit(const std::string& name, const std::string& seat);
    /// The name of the passenger's seat, or "waiting", or "nowhere".
    std::string PlaceOf(const std::string& name) const;
    bool Exists(const std::string& name) const;

    /// Completes the stop, and runs until the next round starts or the level ends.
    void CompleteStop();

    /// The events of the stop cycle that have fired since the last call, by their keys.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
    int _roundsBegun = 0;
    bool _ended = false;
};

}  // namespace Testing
