/*
 * Lets a control take the focus and pass it on. Whether it is hovered, pressed or selected is
 * asked of the current event system, so without one all three are false and `Select` does nothing.
 * A move tries the neighbour named for that direction first; in automatic mode the shown controls
 * are then scored by `Remoteness`, and the lowest score gets the focus.
 */
#include "engine/Widgets/Selectable.h"

#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvases.h"
#include "engine/Widgets/EventSystem.h"

namespace Engine {
namespace {

/// How much farther a control counts for lying to the side than for lying ahead.
constexpr float SidewaysPenalty = 3;
/// Among controls equally far by their edges, the best aligned wins.
constexpr float AlignmentWeight = 0.01F;

/// None when the centre of `to` does not lie beyond the edge of `from`.
std::optional<float> Remoteness(const Rect& from, const Rect& to, Vector2 direction) {
    // The direction should be a unit step along one axis; if x is set, y plays no part in choosing
    // the axes.
    const Axis ahead = direction.x != 0 ? Axis::X : Axis::Y;
    const Axis aside = direction.x != 0 ? Axis::Y : Axis::X;
    const Vector2 offset = to.Center() - from.Center();
    // This also rules out the control itself, whose offset is zero, so `Nearest` need not skip it.
    if (Dot(offset, direction) <= Along(from.Size(), ahead) / 2) return std::nullopt;

    const auto gap = [&](Axis axis) {
        // The space between facing edges, or zero where the two overlap on this axis. Widths 100
        // and 60 with centres 120 apart leave 40.
        return std::max(0.0F, std::abs(Along(offset, axis)) - Along(from.Size() + to.Size(), axis) / 2);
    };
    // With gaps of 40 ahead and 10 aside and an offset of (120, 50), the score is 40 + 30 + 1.3 =
    // 71.3.
    return gap(ahead) + SidewaysPenalty * gap(aside) + AlignmentWeight * offset.Length();
}

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("raycastTarget", _raycastTarget);
    fields.Optional("navigation", _navigation.mode);
    fields.Optional("up", _navigation.up);
    fields.Optional("down", _navigation.down);
    fields.Optional("left", _navigation.left);
    fields.Optional("right", _navigation.right);
}

bool Selectable::IsHovered() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->Pointer().IsOver(Owner());
}

bool Selectable::IsPressed() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->IsHeldDown(Owner());
}

bool Selectable::IsSelected() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->Selected() == &Owner();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->Select(&Owner());
}

void Selectable::OnMove(Vector2 direction) {
    Selectable* next = Neighbour(direction);
    // An inactive or disabled neighbour counts as none: automatic mode searches on, explicit mode
    // leaves the focus where it is.
    if (next && !next->IsActiveAndEnabled()) next = nullptr;
    if (!next && _navigation.mode == NavigationMode::Automatic) next = Nearest(direction);
    if (next) next->Select();
}

void Selectable::OnPointerDown() {
    if (_interactable && _navigation.mode != NavigationMode::None) Select();
}

Selectable* Selectable::Neighbour(Vector2 direction) const {
    if (direction.x != 0) return (direction.x < 0 ? _navigation.left : _navigation.right).Get();
    return (direction.y < 0 ? _navigation.down : _navigation.up).Get();
}

Selectable* Selectable::Nearest(Vector2 direction) const {
    const Rect here = Rectangle().WorldRect();
    Selectable* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Selectable* other : Global<Canvases>().ShownControls()) {
        if (!other->_interactable || other->_navigation.mode == NavigationMode::None) continue;
        const std::optional<float> remoteness = Remoteness(here, other->Rectangle().WorldRect(), direction);
        // Of equal scores the first one met is kept.
        if (!remoteness || *remoteness >= least) continue;
        least = *remoteness;
        nearest = other;
    }
    return nearest;
}

}  // namespace Engine
