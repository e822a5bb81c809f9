#pragma once

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Core/Node.h"

namespace Engine {

/// Runs a callback of the game. Its failure is logged and the frame goes on; only broken content ends the run.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

}  // namespace Engine
