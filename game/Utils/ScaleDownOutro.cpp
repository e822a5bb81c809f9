#include "game/Utils/ScaleDownOutro.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace UI::Animations {

void ScaleDownOutro::Describe(Engine::Fields& fields) {
    fields.Optional("independentUpdateTime", _independentUpdateTime);
    fields.Optional("animDuration", _animDuration);
    fields.Optional("scaleEnd", _scaleEnd);
}

void ScaleDownOutro::ScaleDownAnimation() {
    _scaleTween.Kill();
    _scaleTween = Engine::Tweens::Scale(Owner(), _scaleEnd, _animDuration)
                      .SetEase(Engine::Ease::InBack)
                      .SetUnscaledTime(_independentUpdateTime)
                      .OnComplete(this, [this] { AnimationEnded.Fire(); });
}

void ScaleDownOutro::OnDisable() {
    // A bubble taken down half-way must not announce its end later, when its passenger may have a new one.
    _scaleTween.Kill();
}

}  // namespace UI::Animations
