/*
 * Turns each `co_await` in a routine into a request to its `RunningRoutine`. The `await_transform`
 * overloads register what is awaited and return a `Wait` that suspends the coroutine, so
 * `_running` must be set before the body first runs.
 */
#include "engine/Scene/Routine.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Scheduler.h"

namespace Engine {

using Promise = Routine::promise_type;
using Awaiting = RunningRoutine::Awaiting;

Promise::Wait Promise::await_transform(NextFrame) {
    _running->Await(Awaiting::Frame);
    return {};
}

Promise::Wait Promise::await_transform(EndOfFrame) {
    _running->Await(Awaiting::FrameEnd);
    return {};
}

Promise::Wait Promise::await_transform(Seconds wait) {
    // The wait becomes a fixed point in time: 1.5 seconds begun at 2 end at 3.5.
    _running->Await(Awaiting::GameTime, Time::Now() + wait.duration);
    return {};
}

Promise::Wait Promise::await_transform(UnscaledSeconds wait) {
    _running->Await(Awaiting::UnscaledTime, Time::UnscaledNow() + wait.duration);
    return {};
}

Promise::Wait Promise::await_transform(const Until& wait) {
    // A condition that already holds makes `await_ready` true, so the coroutine goes on without
    // suspending.
    if (wait.condition()) return {.isOver = true};
    _running->Await(wait.condition);
    return {};
}

Promise::Wait Promise::await_transform(Routine&& inner) {
    // Ownership of the inner coroutine passes to the running routine while the outer one is
    // suspended.
    _running->Enter(std::move(inner));
    return {};
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(routine) {}

bool RoutineHandle::IsRunning() const {
    return _routine && !_routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

}  // namespace Engine
