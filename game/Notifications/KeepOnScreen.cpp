/*
 * In each late update, puts the body back at its resting place, then shifts it just far enough to
 * lie within the canvas's margins.
 */
#include "game/Notifications/KeepOnScreen.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"

namespace Notifications {

using Engine::RectTransform;
using Engine::Vector2;

void KeepOnScreen::Describe(Engine::Fields& fields) {
    fields.Optional("margin", _margin);
}

void KeepOnScreen::OnCreate() {
    _restingPlace = RectTransform::Of(Owner()).AnchoredPosition();
}

void KeepOnScreen::OnLateUpdate() {
    RectTransform& body = RectTransform::Of(Owner());
    // Undoes the last nudge, so that shifts are measured afresh and do not add up.
    body.SetAnchoredPosition(_restingPlace);

    Engine::SceneObject& canvas = Owner().GetComponentInParent<Engine::Canvas>()->Root().Owner();
    const Engine::Rect view = RectTransform::Of(canvas).WorldRect();
    const Vector2 margin = _margin * canvas.Scale();
    const Vector2 least = view.min + margin - body.WorldRect().min;
    const Vector2 most = view.max - margin - body.WorldRect().max;
    // With a view from 0 to 100, a margin of 10 and a body from 95 to 115, least is -85 and most
    // is -25, so the nudge is -25. A body too large to fit is aligned to the minimum edge.
    const Vector2 nudge{std::max(least.x, std::min(0.0F, most.x)), std::max(least.y, std::min(0.0F, most.y))};
    if (nudge != Vector2{}) Owner().SetPosition(Owner().Position() + nudge);
}

}  // namespace Notifications
