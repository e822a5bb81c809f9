/*
 * Sets off the completion animation and sound whenever a reported score is at or above the
 * maximum.
 */
#include "game/UI/Hud/ScoreCompleteTrigger.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "game/Audio/FXSingleton.h"

namespace UI {

namespace {

constexpr float MinPitch = 0.98F;
constexpr float MaxPitch = 1.02F;
constexpr float Volume = 0.8F;

}  // namespace

void ScoreCompleteTrigger::Describe(Engine::Fields& fields) {
    ScoreWidget::Describe(fields);
    fields.Required("animator", _animator);
    fields.Required("completeSound", _completeSound);
}

void ScoreCompleteTrigger::OnStart() {
    ScoreWidget::OnStart();
    // Checks the score that stands at the start as well, so a level with a maximum of 0 celebrates
    // without any change.
    ScoreChanged(Score());
}

void ScoreCompleteTrigger::ScoreChanged(int score) {
    if (score < MaxScore()) return;
    _animator->SetTrigger("Complete");
    // Without an effects player only the animation runs.
    if (const auto effects = Audio::FXSingleton::Get())
        effects->PlayAudioClipSingleInstance(_completeSound, MinPitch, MaxPitch, Volume);
}

}  // namespace UI
