#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/Fixtures/GameApp.h"

namespace Playtest {

/// The whole game, started from the splash on an empty data folder. Whatever goes wrong in it is thrown.
class Game : public Testing::GameApp {
public:
    /// Runs until the main menu shows.
    explicit Game(bool drawn = false);
    /// The same with devices of the caller's choice.
    explicit Game(const Setup& devices);

    /// Quits, and runs until the main menu shows again.
    void QuitAndStartAgain();
    /// Goes to a level, locked or not, as its card on the map would, and runs until the curtain has opened.
    /// `level` is a name such as "heatherby-1", or the path of a level file.
    void Enter(const std::string& level);

    /// Runs until the condition holds; `what` is for the complaint when it never does.
    void Await(const std::string& what, const std::function<bool()>& condition);
};

/// "heatherby-1", for that name or for a path that ends in "heatherby-1.yaml".
std::string LevelName(const std::string& level);
/// The path of its file, for either.
std::string LevelFile(const std::string& level);
/// That level, or every level for "all". Not while an application runs.
std::vector<std::string> LevelsMeant(const std::string& level);

}  // namespace Playtest
