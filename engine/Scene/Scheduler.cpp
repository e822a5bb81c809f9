/*
 * Runs coroutines on behalf of components, each as a stack whose innermost routine is the one
 * resumed. Start runs a routine at once up to its first wait; later passes poll the waiting ones
 * and resume those that are due. Await notes the current frame or frame-end count, and the due
 * checks demand a higher one, so a wait cannot end in the pass that began it.
 */
#include "engine/Scene/Scheduler.h"

#include "engine/Core/Global.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Component.h"

namespace Engine {

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : _owner(owner), _ownerEpoch(owner._routineEpoch) {
    Enter(std::move(routine));
}

void RunningRoutine::Enter(Routine inner) {
    // The promise keeps this object's address, so a RunningRoutine must not move. The scheduler
    // holds each through a unique_ptr, so its list may grow freely.
    inner._handle.promise()._running = this;
    _stack.push_back(std::move(inner));
}

void RunningRoutine::Await(Awaiting what, double deadline) {
    _awaiting = what;
    _since = what == Awaiting::FrameEnd ? Global<Scheduler>().FrameEnds() : Time::Frame();
    _deadline = deadline;
}

void RunningRoutine::Await(std::function<bool()> condition) {
    Await(Awaiting::Condition);
    _condition = std::move(condition);
}

bool RunningRoutine::IsDueInFrame() const {
    switch (_awaiting) {
        case Awaiting::Frame:
            return Time::Frame() > _since;
        case Awaiting::GameTime:
            return Time::Now() >= _deadline && Time::Frame() > _since;
        case Awaiting::UnscaledTime:
            return Time::UnscaledNow() >= _deadline && Time::Frame() > _since;
        case Awaiting::Condition:
            return Time::Frame() > _since && _condition();
        default:
            return false;
    }
}

bool RunningRoutine::IsDueAtFrameEnd() const {
    return _awaiting == Awaiting::FrameEnd && Global<Scheduler>().FrameEnds() > _since;
}

void RunningRoutine::Resume() {
    _awaiting = Awaiting::Nothing;
    // A wait set by the resumed routine ends the loop. Otherwise it goes on with whatever is now
    // innermost: a routine just entered, or the outer one after a pop.
    while (_awaiting == Awaiting::Nothing && !IsOver()) {
        const Routine::Handle innermost = _stack.back()._handle;
        innermost.resume();
        if (!innermost.done()) continue;
        const std::exception_ptr failure = innermost.promise()._failure;
        _stack.pop_back();
        if (!failure) continue;
        // A failure ends the whole stack; the outer routines are not resumed to handle it.
        Stop();
        std::rethrow_exception(failure);
    }
}

bool RunningRoutine::IsOver() const {
    // Changing the owner's epoch ends every routine started before the change.
    return _stopped || _stack.empty() || !_owner || _owner->_routineEpoch != _ownerEpoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Guard([&] { running.Resume(); });
    return RoutineHandle(running);
}

void Scheduler::ResumeInFrame() {
    ResumeWhere(&RunningRoutine::IsDueInFrame);
}

void Scheduler::ResumeAtFrameEnd() {
    ++_frameEnds;
    ResumeWhere(&RunningRoutine::IsDueAtFrameEnd);
    // Frames are freed only here, where none of them can be on the stack.
    std::erase_if(_routines, [](const auto& routine) { return routine->IsOver(); });
}

void Scheduler::ResumeWhere(bool (RunningRoutine::*isDue)() const) {
    // By index, because a resumed routine may start others.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        // The count was taken beforehand, so routines started during this pass wait for a later
        // one.
        RunningRoutine& routine = *_routines[i];
        Guard([&] {
            if (!routine.IsOver() && (routine.*isDue)()) routine.Resume();
        });
    }
}

}  // namespace Engine
