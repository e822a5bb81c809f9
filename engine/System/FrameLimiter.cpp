#include "engine/System/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace Engine {

void FrameLimiter::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from the planned end keeps oversleeping from adding up; a slow frame is not made up for.
    _frameEnd = std::max(_frameEnd + frame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_frameEnd);
}

}  // namespace Engine
