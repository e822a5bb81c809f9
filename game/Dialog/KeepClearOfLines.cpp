/*
 * Moves an answer box upwards when it would cover its speaker or a question still awaiting its
 * reply. Each late update first lets the base class place the box, then checks the speaker, then
 * each open line, so a later check sees the box where an earlier one put it.
 */
#include "game/Dialog/KeepClearOfLines.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"
#include "game/Dialog/MainDialogTextBox.h"

namespace Dialog {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

void KeepClearOfLines::Describe(Engine::Fields& fields) {
    KeepOnScreen::Describe(fields);
    fields.Optional("gap", _gap);
    fields.Optional("speakerHeight", _speakerHeight);
}

void KeepClearOfLines::OnEnable() {
    _lines.clear();
    for (auto* line :
         Owner().GetComponentInParent<Engine::Canvas>()->Owner().GetComponentsInChildren<MainDialogTextBox>())
        _lines.emplace_back(line);
}

void KeepClearOfLines::OnLateUpdate() {
    KeepOnScreen::OnLateUpdate();

    // Turns canvas units into world units: at a scale of 0.01 a gap of 30 becomes 0.3.
    const float unit = Owner().Scale().y;
    const Vector2 gap{0, _gap * unit};
    const float feet = Owner().Parent()->Position().y;
    const float head = feet + _speakerHeight * unit;
    // A box that reaches higher than the gap above the speaker's feet would cover them, so its
    // bottom goes to head height.
    if (Box().max.y > feet + gap.y) RaiseTo(head);
    for (const auto& line : _lines) {
        if (!line->IsAwaitingReply()) continue;
        const Rect question = line->WorldRect();
        // The question is widened by the gap above and below. With its top at 5, a gap of 0.3 and
        // the head at 4, the box's bottom goes to 5.3; a head at 6 would win instead.
        if (Box().Overlaps({question.min - gap, question.max + gap})) RaiseTo(std::max(question.max.y + gap.y, head));
    }
}

Rect KeepClearOfLines::Box() const {
    return RectTransform::Of(Owner()).WorldRect();
}

void KeepClearOfLines::RaiseTo(float bottom) {
    // Shifts by the difference, so the pivot doesn't matter: a bottom at 2 that should be at 5
    // moves the box up by 3.
    Owner().SetPosition(Owner().Position() + Vector2{0, bottom - Box().min.y});
}

}  // namespace Dialog
