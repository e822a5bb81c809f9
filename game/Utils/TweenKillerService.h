#pragma once

#include "engine/Motion/Tween.h"

namespace Utils {

/// Stops tweens that may or may not be running.
class TweenKillerService {
public:
    /// Leaves the target where it is and skips the completion callback.
    static void SafeKill(const Engine::Tween& tween) { tween.Kill(); }
};

}  // namespace Utils
