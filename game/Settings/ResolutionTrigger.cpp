/*
 * Provides two shared signals for screen changes, where the narrow trigger fires its own signal
 * first and then the broad one, while the broad trigger reaches its own listeners alone.
 */
#include "game/Settings/ResolutionTrigger.h"

#include "engine/Core/Global.h"

namespace Settings {
namespace {

struct ResolutionSignals {
    Engine::Signal<> changed;
    Engine::Signal<> changedAll;
};

}  // namespace

Engine::Signal<>& ResolutionTrigger::ResolutionChanged() {
    return Engine::Global<ResolutionSignals>().changed;
}

Engine::Signal<>& ResolutionTrigger::ResolutionChangedAll() {
    return Engine::Global<ResolutionSignals>().changedAll;
}

void ResolutionTrigger::TriggerResolutionChanged() {
    ResolutionChanged().Fire();
    TriggerResolutionChangedAll();
}

void ResolutionTrigger::TriggerResolutionChangedAll() {
    ResolutionChangedAll().Fire();
}

}  // namespace Settings
