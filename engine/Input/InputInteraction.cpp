/*
 * Recognises presses, releases, taps and holds by moving an action through its phases. An
 * interaction compares the phase with whether the action is pressed, then reports through the
 * context, which updates the action before it fires the signal. The interactions here have no
 * fields: the action's phase and timeout carry a gesture from one call to the next.
 */
#include "engine/Input/InputInteraction.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"

namespace Engine {
namespace {

constexpr float LongestTap = 0.2F;
constexpr float ShortestHold = 1.0F;

bool Begins(const InteractionContext& context) {
    return context.Phase() == InputPhase::Waiting && context.IsPressed();
}

// Nothing ends while waiting, so the late release of a tap that timed out reports nothing.
bool Ends(const InteractionContext& context) {
    return context.Phase() != InputPhase::Waiting && !context.IsPressed();
}

}  // namespace

InputPhase InteractionContext::Phase() const {
    return _action._phase;
}

double InteractionContext::Time() const {
    return Engine::Time::UnscaledNow();
}

Vector2 InteractionContext::ControlValue() const {
    return _control ? Input::Read(*_control) : Vector2{};
}

bool InteractionContext::IsActuated(float threshold) const {
    return _action.Value().Length() > threshold;
}

void InteractionContext::SetTimeout(float seconds) {
    _action._timeout = Time() + seconds;
}

void InteractionContext::Started() {
    _action._phase = InputPhase::Started;
    _action.Started.Fire();
}

void InteractionContext::Performed() {
    _action.EndGesture();
    _action.Performed.Fire();
}

// Keeps the phase at `Performed`, so that `Ends` still notices the release, and drops the timeout,
// so that no timer interrupts the wait.
void InteractionContext::PerformedAndStayPerformed() {
    _action._phase = InputPhase::Performed;
    _action._timeout.reset();
    _action.Performed.Fire();
}

void InteractionContext::Canceled() {
    _action.EndGesture();
    _action.Canceled.Fire();
}

void PressInteraction::Process(InteractionContext& context) {
    if (Begins(context)) {
        context.Started();
        context.PerformedAndStayPerformed();
    } else if (Ends(context)) {
        context.Canceled();
    }
}

void ReleaseInteraction::Process(InteractionContext& context) {
    if (Begins(context))
        context.Started();
    else if (Ends(context))
        context.Performed();
}

// Timers are checked after a frame's events, so a release handled in the very frame in which the
// 0.2 seconds run out still performs. The expiry comes first here because the action is then still
// pressed and neither `Begins` nor `Ends` would hold.
void TapInteraction::Process(InteractionContext& context) {
    if (context.TimerHasExpired()) {
        context.Canceled();
    } else if (Begins(context)) {
        context.SetTimeout(LongestTap);
        context.Started();
    } else if (Ends(context)) {
        context.Performed();
    }
}

// A release after 0.6 seconds gives `Started` and `Canceled`; one after 1.5 seconds gives
// `Started`, `Performed` at about one second, and `Canceled`.
void HoldInteraction::Process(InteractionContext& context) {
    if (context.TimerHasExpired()) {
        context.PerformedAndStayPerformed();
    } else if (Begins(context)) {
        context.SetTimeout(ShortestHold);
        context.Started();
    } else if (Ends(context)) {
        context.Canceled();
    }
}

}  // namespace Engine
