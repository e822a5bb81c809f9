/*
 * Connects a listener to its element's signals and scales the owner while the pointer is over it.
 * OnCreate subscribes and records the resting scale, which Hover and UnHover then tween away from
 * and back to.
 */
#include "game/InteractiveElements/InteractiveElementListener.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/InteractiveElements/InteractiveElement.h"

namespace InteractiveElements {

void InteractiveElementListener::Describe(Engine::Fields& fields) {
    fields.Required("interactiveElement", _interactiveElement);
    fields.Optional("interactiveHover", _interactiveHover);
    fields.Optional("hoverScaleMult", _hoverScaleMult);
    fields.Optional("scaleUpAmount", _scaleUpAmount);
    fields.Optional("scaleAnimDuration", _scaleAnimDuration);
}

// A subclass that overrides this must call it, or it hears neither taps nor hovers.
void InteractiveElementListener::OnCreate() {
    _interactiveElement->OnPlay.Register(this, &InteractiveElementListener::PlayAnimation);
    _interactiveElement->OnHover.Register(this, &InteractiveElementListener::Hover);
    _interactiveElement->OnUnHover.Register(this, &InteractiveElementListener::UnHover);
    _originalScale = Owner().LocalScale();
    // The growth is added, not multiplied: a scale of 1 with 0.08 and a multiplier of 0.5 becomes
    // 1.04.
    _scaleUp = _originalScale + _scaleUpAmount * _hoverScaleMult;
}

void InteractiveElementListener::Hover() {
    if (_interactiveHover) _scaleUpTween = ScaleTo(_scaleUp);
}

void InteractiveElementListener::UnHover() {
    if (_interactiveHover) _scaleDownTween = ScaleTo(_originalScale);
}

Engine::Tween InteractiveElementListener::ScaleTo(Engine::Vector2 scale) {
    // Both tweens drive the same scale, so one still running would fight the new one.
    _scaleUpTween.Kill();
    _scaleDownTween.Kill();
    return Engine::Tweens::Scale(Owner(), scale, _scaleAnimDuration).SetEase(Engine::Ease::OutSine);
}

}  // namespace InteractiveElements
