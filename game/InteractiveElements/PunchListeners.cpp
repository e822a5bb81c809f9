/*
 * Gives a pivot a short punch in rotation or in scale at each tap. Both listeners follow one
 * pattern: OnStart records the resting pose, and PlayAnimation ends the running tween, puts that
 * pose back and starts a new punch.
 */
#include "game/InteractiveElements/PunchListeners.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementConfig.h"

namespace InteractiveElements {

void RotateInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementListener::Describe(fields);
    fields.Required("transformPivot", _transformPivot);
    fields.Optional("duration", _duration);
    fields.Optional("strength", _strength);
    fields.Optional("vibrato", _vibrato);
    fields.Optional("achievementConfig", _achievementConfig);
}

void RotateInteractiveElementListener::OnStart() {
    _localEulerAngles = _transformPivot->LocalRotation();
}

void RotateInteractiveElementListener::PlayAnimation() {
    _shakeTween.Kill();
    // A tween killed halfway leaves the pivot tilted. Without this reset, quick taps would punch
    // from the tilted angle and the pivot would drift.
    _transformPivot->SetLocalRotation(_localEulerAngles);
    _shakeTween = Engine::Tweens::PunchRotation(*_transformPivot, _strength, _duration, _vibrato);
    // The achievement is optional, and with one set each tap marks it again.
    if (_achievementConfig) _achievementConfig->MarkAsComplete();
}

void ScaleInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementListener::Describe(fields);
    fields.Required("transformPivot", _transformPivot);
    fields.Optional("duration", _duration);
    fields.Optional("strengthX", _strengthX);
    fields.Optional("strengthY", _strengthY);
    fields.Optional("vibrato", _vibrato);
}

void ScaleInteractiveElementListener::OnStart() {
    _localScale = _transformPivot->LocalScale();
}

void ScaleInteractiveElementListener::PlayAnimation() {
    _shakeTween.Kill();
    // As with the rotation, the punch has to start from the resting scale.
    _transformPivot->SetLocalScale(_localScale);
    _shakeTween = Engine::Tweens::PunchScale(*_transformPivot, {_strengthX, _strengthY}, _duration, _vibrato);
}

}  // namespace InteractiveElements
