/*
 * Keeps a component's hooks in step with its state. Requests only change flags, and `CatchUp`
 * compares these with what has already run and calls the hooks still due, creation before
 * enabling. Destruction is merely queued with the `World`.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Node.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Scheduler.h"
#include "engine/Scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) CatchUp();
}

void Component::Destroy() {
    // The old flag is tested, so repeated calls queue the component once.
    if (!std::exchange(_doomed, true)) Global<World>()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActiveInHierarchy()) return {};
    return Global<Scheduler>().Start(*this, std::move(routine));
}

void Component::CatchUp() {
    // Asked again after each hook, which may itself deactivate or destroy the object.
    const auto mayLive = [this] { return _owner->IsActiveInHierarchy() && !_doomed && !_owner->IsDoomed(); };
    if (!_created && mayLive()) {
        // Set before the hook, so that a `CatchUp` begun inside it cannot create the component
        // twice.
        _created = true;
        Call(&Component::OnCreate);
    }
    if (!_enabled || !_owner->IsActiveInHierarchy()) {
        Halt();
    } else if (!_running && mayLive()) {
        _running = true;
        Global<World>().Enlist(*this);
        Call(&Component::OnEnable);
    }
}

void Component::Halt() {
    if (std::exchange(_running, false)) Call(&Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const ContentError&) {
        // Content errors reach the caller. Other standard exceptions are logged and the flags stay
        // as changed, so the hook is not retried.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{0} (in {1} of '{2}')", failure.what(), TypeName(typeid(*this)), _owner->Path());
    }
}

}  // namespace Engine
