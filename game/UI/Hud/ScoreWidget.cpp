/*
 * Gives the score widgets their shared link to the current and maximum score. OnStart subscribes
 * the subclass's ScoreChanged, so an override of OnStart or Describe has to call the base one.
 */
#include "game/UI/Hud/ScoreWidget.h"

#include "engine/Motion/Tween.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"

namespace UI {

void ScoreWidget::Describe(Engine::Fields& fields) {
    fields.Required("currentScore", _currentScore);
    fields.Required("maxScore", _maxScore);
}

void ScoreWidget::OnStart() {
    _currentScore->ChangedEvent()->Register(this, &ScoreWidget::ScoreChanged);
}

void ScoreWidget::ResetScore() {
    _currentScore->Reset();
}

int ScoreWidget::Score() const {
    return _currentScore->Value();
}

int ScoreWidget::MaxScore() const {
    return _maxScore->Value();
}

float ScoreWidget::Share(int score) const {
    // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
    return MaxScore() > 0 ? static_cast<float>(score) / static_cast<float>(MaxScore()) : 0;
}

void ScoreWidget::Shake(Engine::Tween& tween, Engine::SceneObject& object, Engine::Vector2 restScale, float strength,
                        int vibrato) {
    constexpr float Duration = 0.12F;
    constexpr float Randomness = 50;
    tween.Kill();
    // The callback holds the object by reference, so the object has to outlive the tween; the rest
    // scale is copied.
    tween = Engine::Tweens::ShakeScale(object, Duration, {strength, vibrato, Randomness, true})
                .OnComplete(this, [&object, restScale] { object.SetLocalScale(restScale); });
}

}  // namespace UI
