#pragma once

namespace Engine {

/// Discards standard error while it lives. System libraries complain there about every missing device that they try,
/// which would bury the one line that the player should read.
class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int _terminal;
};

}  // namespace Engine
