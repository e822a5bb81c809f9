/*
 * Points the standard error descriptor itself at /dev/null and later back at a saved duplicate,
 * which also silences C libraries that bypass C++ streams.
 */
#include "engine/System/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

QuietTerminal::QuietTerminal() : _terminal(dup(STDERR_FILENO)) {
    const int nowhere = _terminal >= 0 ? open("/dev/null", O_WRONLY) : -1;
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    if (_terminal < 0) return;
    dup2(_terminal, STDERR_FILENO);
    close(_terminal);
}

}  // namespace Engine
