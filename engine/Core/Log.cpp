/*
 * Passes each line to the listeners of one signal, which lives in `Globals` and is made on first
 * use.
 */
#include "engine/Core/Log.h"

#include "engine/Core/Global.h"

namespace Engine::Log {
namespace {

struct Listeners {
    Signal<Level, std::string_view> written;
};

}  // namespace

Signal<Level, std::string_view>& Written() {
    return Global<Listeners>().written;
}

void Write(Level level, std::string_view line) {
    Written().Fire(level, line);
}

}  // namespace Engine::Log
