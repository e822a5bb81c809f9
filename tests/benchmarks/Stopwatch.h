#pragma once

#include <ctime>

namespace Benchmarks {

/// Milliseconds since it was made.
class Stopwatch {
public:
    /// By the clock on the wall.
    double Elapsed() const { return Read(CLOCK_MONOTONIC) - _wallStart; }
    /// Spent computing, by all threads together. Other work on the machine disturbs this much less.
    double Computed() const { return Read(CLOCK_PROCESS_CPUTIME_ID) - _processorStart; }

private:
    static double Read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double _wallStart = Read(CLOCK_MONOTONIC);
    double _processorStart = Read(CLOCK_PROCESS_CPUTIME_ID);
};

}  // namespace Benchmarks
