/*
 * Moves a bar's right anchor towards the score's percentage of the maximum. A score change sets
 * the target and the rate, and each update steps the fill until its rounded value meets the
 * target.
 */
#include "game/UI/Hud/ScoreFill.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"

namespace UI {

namespace {

constexpr int Full = 100;
constexpr float ShakeStrength = 0.2F;
constexpr int ShakeVibrato = 20;

}  // namespace

void ScoreFill::Describe(Engine::Fields& fields) {
    ScoreWidget::Describe(fields);
    fields.Required("rectTransform", _rectTransform);
    fields.Optional("fillTime", _fillTime);
    fields.Required("tweenPunchTransform", _tweenPunchTransform);
}

void ScoreFill::OnStart() {
    ScoreWidget::OnStart();
    // Read before the reset, which leads to ScoreChanged and so to a shake that returns to this
    // scale.
    _defaultScale = _tweenPunchTransform->LocalScale();
    ResetScore();
    ShowFill();
}

void ScoreFill::ScoreChanged(int score) {
    // A score of 3 out of 8 gives 37 percent; from an empty bar in 0.25 seconds that is 148
    // percent a second.
    _targetFill = MaxScore() > 0 ? score * Full / MaxScore() : 0;
    _valueXUpdate = (static_cast<float>(_targetFill) - _currentFill) / _fillTime;
    Shake(_shakeScaleTweener, *_tweenPunchTransform, _defaultScale, ShakeStrength, ShakeVibrato);
}

void ScoreFill::OnUpdate() {
    if (_currentRoundedFill == _targetFill) return;
    _currentFill += _valueXUpdate * Engine::Time::Delta();
    _currentRoundedFill = Engine::RoundToInt(_currentFill);
    // Catches overshoot; a fill still above a lowered target also snaps to it at once.
    if (_currentRoundedFill >= _targetFill) {
        _currentRoundedFill = _targetFill;
        _currentFill = static_cast<float>(_targetFill);
    }
    ShowFill();
}

void ScoreFill::ShowFill() {
    _rectTransform->SetAnchorMax({_currentFill / Full, _rectTransform->AnchorMax().y});
}

}  // namespace UI
