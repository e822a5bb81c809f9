/*
 * Plays the final score back as a count, one point at a time. The first ScoreUp starts it; from
 * then on OnUpdate moves the bar to the current point's percentage and calls ScoreUp again once it
 * is there. When all points are counted, Finish fires ScoreFinished and the updates stop. ScoreUp
 * must come after OnStart, which reads the resting scales that StopShakes writes back.
 */
#include "game/UI/LevelEnd/LevelEndScoreFill.h"

#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/Audio/FXSingleton.h"
#include "game/Utils/TweenKillerService.h"

namespace UI {
namespace {

constexpr int Full = 100;
constexpr Engine::Shake PointShake{.strength = 0.15F, .vibrato = 10, .randomness = 50, .harmonic = true};
/// A shake ends just before the next point starts another.
constexpr float ShakeShareOfFill = 0.9F;

std::string WithGroupSeparators(int count) {
    constexpr int GroupSize = 3;
    std::string digits = std::to_string(count);
    // The signed index may drop to 0 or below, which ends the loop: 1234567 gets commas at 4 and
    // 1, then stops at -2.
    for (auto end = std::ssize(digits) - GroupSize; end > 0; end -= GroupSize) digits.insert(end, ",");
    return digits;
}

}  // namespace

void LevelEndScoreFill::Describe(Engine::Fields& fields) {
    fields.Required("rectTransform", _rectTransform);
    fields.Required("currentScore", _currentScore);
    fields.Required("maxScore", _maxScore);
    fields.Optional("fillTime", _fillTime);
    fields.Optional("timeModifier", _timeModifier);
    fields.Optional("minTime", _minTime);
    fields.Required("tweenPunchTransform", _tweenPunchTransform);
    fields.Required("scoreText", _scoreText);
    fields.Optional("scoreFormat", _scoreFormat);
    fields.Required("fillParticles", _fillParticles);
    fields.Required("fillParticlesPerfect", _fillParticlesPerfect);
    fields.Required("audioClips", _audioClips);
    fields.Required("minPitch", _minPitch);
    fields.Required("maxPitch", _maxPitch);
    fields.Required("pitchVariation", _pitchVariation);
    fields.Optional("volume", _volume);
}

void LevelEndScoreFill::OnStart() {
    ShowFill();
    ShowCount();
    _tweenPunchScale = _tweenPunchTransform->LocalScale();
    _scoreTextScale = _scoreText->Owner().LocalScale();
}

void LevelEndScoreFill::OnUpdate() {
    if (!_start || _scoreFilled) return;
    // With a maximum above 100 a point may leave the whole percentage unchanged; the next update
    // then moves straight on to the following point.
    if (_currentRoundedFill == _targetFill) return ScoreUp();
    _currentFill += _valueXUpdate * Engine::Time::Delta();
    // The cap stops a long frame from overshooting, and the snap below lets the next rate start
    // from the exact percentage.
    _currentRoundedFill = std::min(Engine::RoundToInt(_currentFill), _targetFill);
    if (_currentRoundedFill == _targetFill) _currentFill = static_cast<float>(_targetFill);
    ShowFill();
}

void LevelEndScoreFill::ScoreUp() {
    _start = true;
    // A score of 0 finishes on the first call, without sound or particles.
    if (_currentFilledScore >= _currentScore->Value()) return Finish();
    AimAtNextPoint();
    ShowCount();
    Celebrate();
}

void LevelEndScoreFill::Finish() {
    ScoreFinished.Fire();
    _scoreFilled = true;
    StopShakes();
}

void LevelEndScoreFill::AimAtNextPoint() {
    ++_currentFilledScore;
    // The larger divisor keeps the fill within 100 and avoids dividing by zero: 3 of 4 gives 75,
    // and a fifth point of 4 gives 500 / 5 = 100.
    _targetFill = _currentFilledScore * Full / std::max(_maxScore->Value(), _currentFilledScore);
    // The default 0.25 seconds becomes 0.24 for the first point and reaches the floor of 0.02 at
    // about the 23rd.
    _fillTime = std::max(_minTime, _fillTime - _timeModifier);
    _valueXUpdate = (static_cast<float>(_targetFill) - _currentFill) / _fillTime;
}

void LevelEndScoreFill::Celebrate() {
    // The pitch starts at 0, so the first point is lifted to the minimum as long as one variation
    // is smaller than that.
    _currentPitch = std::clamp(_currentPitch + _pitchVariation, _minPitch, _maxPitch);
    Audio::FXSingleton::Get()->PlayAudioClipSingleInstance(Engine::Random::Pick(_audioClips), _currentPitch,
                                                           _currentPitch, _volume);
    StopShakes();
    _baseShakeTweener = Engine::Tweens::ShakeScale(*_tweenPunchTransform, _fillTime * ShakeShareOfFill, PointShake);
    _textShakeTweener = Engine::Tweens::ShakeScale(_scoreText->Owner(), _fillTime * ShakeShareOfFill, PointShake);
    _fillParticles->Play();
    if (_currentFilledScore == _maxScore->Value()) _fillParticlesPerfect->Play();
}

void LevelEndScoreFill::StopShakes() {
    Utils::TweenKillerService::SafeKill(_baseShakeTweener);
    Utils::TweenKillerService::SafeKill(_textShakeTweener);
    // The next shake would take a scale left by this one for the resting one.
    _tweenPunchTransform->SetLocalScale(_tweenPunchScale);
    _scoreText->Owner().SetLocalScale(_scoreTextScale);
}

void LevelEndScoreFill::ShowFill() {
    _rectTransform->SetAnchorMax({_currentFill / Full, _rectTransform->AnchorMax().y});
}

void LevelEndScoreFill::ShowCount() {
    _scoreText->SetText(Engine::Format(_scoreFormat, WithGroupSeparators(_currentFilledScore), _maxScore->Value()));
}

}  // namespace UI
