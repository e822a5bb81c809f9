/*
 * Forks the process, runs a function in the child and turns the child's exit status into a Fate.
 * Only SIGKILL counts as Killed; another signal or a nonzero exit is Failed.
 */
#include "tests/playtest/Twin.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace Playtest {
namespace {

/// Runs no destructors: the data folder still belongs to the original.
[[noreturn]] void LiveAndEnd(const std::function<void()>& life) {
    try {
        life();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

Fate RunInATwin(const std::function<void()>& life) {
    // Text still in the buffer would be copied by the fork and could be printed twice.
    std::cout.flush();
    const pid_t twin = fork();
    if (twin == 0) LiveAndEnd(life);
    int status = 0;
    if (twin < 0 || waitpid(twin, &status, 0) != twin) throw std::system_error(errno, std::generic_category(), "fork");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Fate::Killed;
    return status == 0 ? Fate::Finished : Fate::Failed;
}

}  // namespace Playtest
