/*
 * Turns the written states into `AnimatorState` records that refer to each other, to properties
 * and to methods by index. `Read` first names every state and only then has `Fill` complete them,
 * so a state can refer to one written further down. Properties and methods are gathered in lists
 * for the whole controller, which each animator binds in the same order. Content that does not fit
 * is reported through `Fail` on the node concerned.
 */
#include "engine/Motion/AnimatorController.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

std::span<const Node> OneOrMany(const Node& node) {
    // For a single value the span points at `node` itself, which must therefore outlive it.
    return node.IsScalar() ? std::span(&node, 1) : node.Items();
}

AnimatorState::Condition ReadCondition(std::string_view text) {
    constexpr std::string_view Not = "not ";
    // "not Grounded" becomes the parameter "Grounded" with the value false.
    if (text.starts_with(Not)) return {text.substr(Not.size()), false};
    return {text, true};
}

}  // namespace

/// A state as it is written.
struct AnimatorController::Draft {
    Node name;
    std::string when;
    Node from;
    Node next;
    std::string speed;
    Ease ease = Ease::InOutSine;
    std::optional<float> length;
    bool loop = false;
    Node keys;
    Node events;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("when", when);
        fields.Optional("from", from);
        fields.Optional("next", next);
        fields.Optional("speed", speed);
        fields.Optional("ease", ease);
        fields.Optional("length", length);
        fields.Optional("loop", loop);
        fields.Optional("keys", keys);
        fields.Optional("events", events);
    }
};

void AnimatorController::Describe(Fields& fields) {
    fields.Required("states", _machine);
}

void AnimatorController::Machine::Read(const Node& node, Reader& reader) {
    std::vector<Draft> drafts;
    reader.Read(node, drafts);
    if (drafts.empty()) node.Fail("expected at least one state");

    for (const Draft& draft : drafts) {
        states.emplace_back().name = draft.name.Text();
        states.back().path = "Base Layer." + draft.name.Text();
        // The search finds the first state of that name, which for a new name is the one just
        // added. A third state that repeats the first gives 0 + 1 against a size of 3 and fails.
        if (IndexOfState(draft.name) + 1 != states.size()) draft.name.Fail("there is a state of this name already");
    }
    for (std::size_t i = 0; i < drafts.size(); ++i) Fill(states[i], drafts[i], reader);
}

void AnimatorController::Machine::Fill(AnimatorState& state, const Draft& draft, Reader& reader) {
    if (!draft.when.empty()) state.when = ReadCondition(draft.when);
    for (const Node& name : OneOrMany(draft.from)) state.from.push_back(IndexOfState(name));
    if (!draft.next.IsNull()) state.next = IndexOfState(draft.next);
    if (!draft.speed.empty()) state.speed = draft.speed;
    state.ease = draft.ease;
    AddKeys(state, draft.keys, reader);
    AddEvents(state, draft.events);
    // Keys and events have raised the length to the last of them by now; a written length replaces
    // it, even with a shorter one.
    state.length = draft.length.value_or(state.length);
    // Looping needs a length above 0, because `Animator` divides by it. This must therefore follow
    // the line above.
    state.loop = draft.loop && state.length > 0;
}

void AnimatorController::Machine::AddKeys(AnimatorState& state, const Node& keys, Reader& reader) {
    for (const auto& [name, course] : keys.Entries()) {
        Track track;
        track.Read(course, reader);

        // States that key the same name share one entry, made by the first of them, whose value
        // also sets the kind that the others must have.
        std::size_t index = 0;
        while (index < properties.size() && properties[index].name.Text() != name) ++index;
        // The name takes on its entry's place, since `AnimatedProperty` may later call `Fail` on
        // it.
        if (index == properties.size()) properties.push_back({Node(name).At(course.GetPlace()), track.FirstValue()});
        if (properties[index].example.index() != track.FirstValue().index()) {
            course.Fail(Format("another state keys '{0}' with a different kind of value", name));
        }
        // The track is still needed here, before it is moved away below.
        state.length = std::max(state.length, track.Length());
        state.keys.push_back({index, std::move(track)});
    }
}

void AnimatorController::Machine::AddEvents(AnimatorState& state, const Node& events) {
    for (const auto& [timeText, calls] : events.Entries()) {
        const float time = Node(timeText).At(calls.GetPlace()).AsFloat();
        state.length = std::max(state.length, time);
        for (const Node& call : OneOrMany(calls)) {
            // The size before the call is added is the index it will get. A call written twice
            // gets two entries.
            state.events.push_back({time, methods.size()});
            methods.push_back(call);
        }
    }
}

std::size_t AnimatorController::Machine::IndexOfState(const Node& name) const {
    // Names are compared by their hashes.
    const auto found = std::ranges::find(states, AnimatorId(name.Text()), &AnimatorState::name);
    if (found == states.end()) name.Fail(Format("there is no state '{0}'", name.Text()));
    return static_cast<std::size_t>(found - states.begin());
}

}  // namespace Engine
