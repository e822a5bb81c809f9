#pragma once

#include <string>

/// Tools for whoever writes levels.
namespace Playtest {

/// Prints a walkthrough, and answers whether it makes everyone happy.
bool Solve(const std::string& level);

/// Makes the moves that standard input lists, and prints who is happy. False if an error was logged.
bool Score(const std::string& level);

}  // namespace Playtest
