/*
 * Plays an entrance each time the element is enabled: it grows from a small scale to 1 while an
 * optional canvas group fades in. OnDisable stops both tweens and leaves scale 1 and alpha 0, so a
 * half-played entrance carries nothing over into the next.
 */
#include "game/Utils/ScaleUpOnEnable.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasGroup.h"

namespace UI::Animations {

using Engine::CanvasGroup;

void ScaleUpOnEnable::Describe(Engine::Fields& fields) {
    fields.Optional("canvasGroup", _canvasGroup);
    fields.Optional("independentUpdateTime", _independentUpdateTime);
    fields.Optional("animDuration", _animDuration);
    fields.Optional("originalScale", _originalScale);
}

void ScaleUpOnEnable::OnEnable() {
    Owner().SetLocalScale({_originalScale, _originalScale});
    _scaleTween = Engine::Tweens::Scale(Owner(), 1, _animDuration)
                      .SetEase(Engine::Ease::OutBack)
                      .SetUnscaledTime(_independentUpdateTime)
                      .OnComplete(this, [this] { AnimationEnded.Fire(); });
    // The group is optional; without it the element only scales.
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(0);
    // Half the scaling time, 0.075 of the default 0.15 seconds, so the element is opaque before it
    // stops growing.
    _canvasTween = Engine::Tweens::To(*_canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, _animDuration / 2)
                       .SetUnscaledTime(_independentUpdateTime);
}

void ScaleUpOnEnable::OnDisable() {
    // Left running, the tween would announce a popup as open after it was dismissed.
    _scaleTween.Kill();
    _canvasTween.Kill();
    Owner().SetLocalScale({1, 1});
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

}  // namespace UI::Animations
