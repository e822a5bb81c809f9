#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Core/Object.h"
#include "engine/Core/Pool.h"

namespace Engine {

/// Resumes in the next frame, even at time scale 0.
struct NextFrame {};

/// Resumes once this frame is drawn; begun at a frame's end, at the next one's.
struct EndOfFrame {};

/// Resumes after this much game time, and no sooner than the next frame.
struct Seconds {
    float duration = 0;
};

/// Like `Seconds`, but goes on while the game is paused.
struct UnscaledSeconds {
    float duration = 0;
};

/// Goes on at once if the condition holds, else in the first frame in which it does.
struct Until {
    explicit Until(std::function<bool()> holds) : condition(std::move(holds)) {}

    std::function<bool()> condition;
};

class RunningRoutine;

/// A timed sequence: a coroutine that awaits the types above, or another routine. It does nothing until
/// `Component::StartRoutine` takes it. Take its parameters by value, since it outlives the call.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Passes every wait on to the `RunningRoutine`, which decides when to resume.
class Routine::promise_type : public Pooled {
public:
    struct Wait {
        bool isOver = false;

        bool await_ready() const { return isOver; }
        void await_suspend(std::coroutine_handle<> /*routine*/) const {}
        void await_resume() const {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(Seconds wait);
    Wait await_transform(UnscaledSeconds wait);
    Wait await_transform(const Until& wait);
    Wait await_transform(Routine&& inner);

private:
    friend class RunningRoutine;

    RunningRoutine* _running = nullptr;
    std::exception_ptr _failure;
};

/// Refers to a started routine; empty by default and once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

}  // namespace Engine
