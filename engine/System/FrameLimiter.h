#pragma once

#include <chrono>

namespace Engine {

/// Sleeps away the rest of each frame to keep to a frame rate.
class FrameLimiter {
public:
    /// A rate of 0 or less does not wait.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _frameEnd;
};

}  // namespace Engine
