#pragma once

#include <memory>

#include "engine/Scene/Routine.h"

namespace Engine {

class Component;

/// A started routine, the routines it is awaiting, and what the innermost one waits for.
class RunningRoutine : public Object, public Pooled {
public:
    enum class Awaiting { Nothing, Frame, FrameEnd, GameTime, UnscaledTime, Condition };

    RunningRoutine(Component& owner, Routine routine);

    void Enter(Routine inner);
    void Await(Awaiting what, double deadline = 0);
    void Await(std::function<bool()> condition);

    bool IsDueInFrame() const;
    bool IsDueAtFrameEnd() const;
    void Resume();

    void Stop() { _stopped = true; }
    bool IsOver() const;

private:
    Ref<Component> _owner;
    int _ownerEpoch;
    PooledVector<Routine> _stack;
    bool _stopped = false;

    Awaiting _awaiting = Awaiting::Nothing;
    int _since = 0;  ///< The frame, or the count of frame ends, at which the wait began.
    double _deadline = 0;
    std::function<bool()> _condition;
};

/// Owns the started routines and resumes them in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeInFrame();
    void ResumeAtFrameEnd();

    int FrameEnds() const { return _frameEnds; }

private:
    void ResumeWhere(bool (RunningRoutine::*isDue)() const);

    PooledVector<std::unique_ptr<RunningRoutine>> _routines;
    int _frameEnds = 0;
};

}  // namespace Engine
