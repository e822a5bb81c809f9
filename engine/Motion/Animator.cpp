/*
 * Plays one state of the controller at a time. Parameters and `Play` requests are only stored when
 * they arrive; `UpdateAll` then has `Advance` act on them, move the clock, pose the properties and
 * call the events passed. `Enter` is the one way into a state, and settles for each property
 * whether it starts a new track or goes back to its authored value. `OnDisable` drops all progress
 * but keeps what was bound, and the next `Advance` begins again at the first state.
 */
#include "engine/Motion/Animator.h"

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Motion/AnimatedProperty.h"
#include "engine/Motion/AnimatorController.h"
#include "engine/Motion/Roster.h"
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

/// Earlier than any key or event, so that those at 0 count as still to come.
constexpr double BeforeStart = -1e-9;

bool Allows(const AnimatorState& state, std::size_t current) {
    return state.from.empty() || std::ranges::find(state.from, current) != state.from.end();
}

bool Animates(const AnimatorState& state, std::size_t property) {
    return std::ranges::find(state.keys, property, &AnimatorState::Keys::property) != state.keys.end();
}

/// Whether `moment` is passed on the way from `from` to `to`, in any round if the state loops.
bool Passes(const AnimatorState& state, double moment, double from, double to) {
    // Moves the moment to its first return after `from`. With a length of 2, an event at 0.5 and a
    // step from 2.4 to 2.6, it becomes 2.5 and is passed. A looping state's length is above 0,
    // which `AnimatorController` sees to.
    if (state.loop && from >= moment) moment += state.length * (std::floor((from - moment) / state.length) + 1);
    // The start is left out and the end counts, so an event right at the end of one step does not
    // fire again in the next.
    return from < moment && moment <= to;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields.Optional("unscaledTime", _unscaledTime);
}

void Animator::SetBool(AnimatorId name, bool value) {
    const Parameter* old = FindParameter(name);
    // A parameter that was never set counts as false. Setting the same value again is no news and
    // so enters nothing.
    const bool oldValue = old && old->value != 0;
    if (value != oldValue) Set({.name = name, .value = value ? 1.0F : 0.0F, .isNews = true});
}

void Animator::SetTrigger(AnimatorId name) {
    Set({.name = name, .value = 1, .isTrigger = true, .isNews = true});
}

void Animator::SetFloat(AnimatorId name, float value) {
    // Without news a float enters no state by itself; `Speed` looks it up when needed.
    Set({.name = name, .value = value});
}

void Animator::Play(AnimatorId state) {
    const auto isWanted = [state](const AnimatorState& each) { return each.name == state || each.path == state; };
    const auto found = std::ranges::find_if(_controller->States(), isWanted);
    // An unknown name leaves an earlier request standing.
    if (found != _controller->States().end())
        _requested = static_cast<std::size_t>(found - _controller->States().begin());
}

AnimatorId Animator::CurrentState() const {
    return State().name;
}

float Animator::StateLength() const {
    return State().length;
}

float Animator::NormalizedTime() const {
    // Right after `Enter` the time is slightly negative, hence the limit. A state without length
    // counts as finished.
    return StateLength() > 0 ? static_cast<float>(std::max(_time, 0.0) / StateLength()) : 1;
}

void Animator::UpdateAll() {
    Global<Roster<Animator>>().Visit(&Animator::Advance);
}

void Animator::OnEnable() {
    Global<Roster<Animator>>().Add(*this);
}

void Animator::OnDisable() {
    _parameters.clear();
    _requested.reset();
    _state = 0;
    _time = 0;
    _hasEntered = false;
}

const AnimatorState& Animator::State() const {
    return _controller->States()[_state];
}

Animator::Parameter* Animator::FindParameter(AnimatorId name) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? nullptr : &*found;
}

void Animator::Set(const Parameter& parameter) {
    Parameter* old = FindParameter(parameter.name);
    (old ? *old : _parameters.emplace_back()) = parameter;
    // News from another parameter must survive a change that brings none.
    _hasNews |= parameter.isNews;
}

void Animator::Advance() {
    if (!_hasEntered) Begin();
    // `Enter` raises `_hasNews`, so waiting parameters are tried against the requested state
    // within this same update.
    if (_requested) Enter(*std::exchange(_requested, std::nullopt));
    if (_hasNews) FollowNews();

    const AnimatorState& state = State();
    const double from = _time;
    // Counts from 0 rather than `BeforeStart`, while `from` keeps the earlier time so that events
    // at 0 are passed.
    const double to = std::max(from, 0.0) + (_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * Speed();
    _time = to;
    // The step that crosses the end still poses, which brings the last keys in. After it, a state
    // that does not loop leaves its properties alone. A state of length 0 is posed once, as `from`
    // is then below 0.
    if (state.loop || from < state.length) Pose();
    for (const AnimatorState::Event& event : state.events) {
        if (Passes(state, event.time, from, to)) _methods[event.method]();
    }
    // An event may have disabled this animator, which has then been reset.
    if (_hasEntered && state.next && to >= state.length) {
        // The next state shows its start at once. Time by which the old one overran is not carried
        // over.
        Enter(*state.next);
        Pose();
    }
}

void Animator::Begin() {
    // Bound this late, a controller can also key what other components build when they start.
    if (!std::exchange(_isBound, true)) {
        // The order must stay the controller's, because keys and events refer to both lists by
        // index.
        for (const auto& property : _controller->Properties()) _properties.emplace_back(Owner(), property);
        for (const Node& call : _controller->Methods()) _methods.push_back(BindEvent(Owner(), call));
    }
    // After a disabling, the authored values must be back before `Enter` has `BeginTrack` remember
    // them.
    for (AnimatedProperty& property : _properties) property.Restore();
    _hasEntered = true;
    Enter(0);
}

void Animator::FollowNews() {
    // Cleared first, because `Enter` below sets it again.
    _hasNews = false;
    const std::vector<AnimatorState>& states = _controller->States();
    // States are tried in the order written, and the first that fits is entered.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i].when || !Allows(states[i], _state)) continue;
        Parameter* parameter = FindParameter(states[i].when->parameter);
        if (!parameter || !parameter->isNews || (parameter->value != 0) != states[i].when->value) continue;
        // The news is used up even if the state is already playing. Only a trigger then starts it
        // over; a bool lets it run on.
        parameter->isNews = false;
        if (i != _state || parameter->isTrigger) return Enter(i);
    }
}

void Animator::Enter(std::size_t state) {
    _state = state;
    _time = BeforeStart;
    // What the old state did not allow may count in this one.
    _hasNews = true;
    // A property that the new state keys starts from where the old state left it.
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        if (Animates(_controller->States()[state], i)) {
            _properties[i].BeginTrack();
        } else {
            _properties[i].Restore();
        }
    }
}

float Animator::Speed() {
    const Parameter* speed = State().speed ? FindParameter(*State().speed) : nullptr;
    // A negative speed stands still instead of running backwards; a parameter that was never set
    // means normal speed.
    return speed ? std::max(speed->value, 0.0F) : 1;
}

void Animator::Pose() {
    const AnimatorState& state = State();
    const double elapsed = std::max(_time, 0.0);
    // In a loop of length 2, an elapsed time of 5 shows the pose at 1.
    const auto time = static_cast<float>(state.loop ? std::fmod(elapsed, state.length) : elapsed);
    for (const auto& [property, track] : state.keys) _properties[property].Follow(track, time, state.ease);
}

}  // namespace Engine
