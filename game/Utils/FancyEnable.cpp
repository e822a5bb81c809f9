/*
 * Runs two tweens when the element is enabled, one for position and one for opacity, and resets
 * both values when it is disabled. The resting position is read afresh at each enable, so
 * OnDisable has to restore it, or a slide cut short would shift the element.
 */
#include "game/Utils/FancyEnable.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasGroup.h"

namespace UI::Animations {

using Engine::CanvasGroup;

void FancyEnable::Describe(Engine::Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("independentUpdateTime", _independentUpdateTime);
    fields.Optional("animDuration", _animDuration);
    fields.Optional("distance", _distance);
}

void FancyEnable::KillPositionTween() {
    // The member is emptied before the old tween is killed, so a second call meets an empty tween.
    std::exchange(_positionTween, {}).Kill();
}

void FancyEnable::KillCanvasTween() {
    std::exchange(_canvasTween, {}).Kill();
}

void FancyEnable::OnEnable() {
    _originalPos = Owner().LocalPosition();
    Owner().SetLocalPosition(_originalPos - _distance);
    _canvasGroup->SetAlpha(0);

    _positionTween = Engine::Tweens::LocalMove(Owner(), _originalPos, _animDuration)
                         .SetUnscaledTime(_independentUpdateTime)
                         .OnComplete(this, [this] { AnimationEnded.Fire(); });
    // Lasts twice as long as the slide, 0.3 seconds against 0.15 by default, so AnimationEnded
    // fires while the element is still fading in.
    _canvasTween = Engine::Tweens::To(*_canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, 2 * _animDuration)
                       .SetUnscaledTime(_independentUpdateTime);
}

void FancyEnable::OnDisable() {
    Owner().SetLocalPosition(_originalPos);
    _canvasGroup->SetAlpha(0);
    KillPositionTween();
    KillCanvasTween();
}

}  // namespace UI::Animations
