#pragma once

#include <string>
#include <vector>

#include "engine/Motion/Tween.h"
#include "engine/Scene/SceneObject.h"
#include "game/Events/Variables.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
class RectTransform;
class UIText;
}  // namespace Engine

namespace UI {

/// Counts the level's score onto a bar point by point, ever faster and higher.
class LevelEndScoreFill : public Engine::Component {
public:
    /// Counts the next point, and from then on goes on by itself.
    void ScoreUp();
    void Describe(Engine::Fields& fields) override;

    Engine::Signal<> ScoreFinished;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Finish();
    void AimAtNextPoint();
    void Celebrate();
    void StopShakes();
    void ShowFill();
    void ShowCount();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Events::IntVariable> _currentScore;
    Engine::Ref<Events::IntVariable> _maxScore;
    float _fillTime = 0.25F;
    float _timeModifier = 0.01F;
    float _minTime = 0.02F;
    Engine::Ref<Engine::SceneObject> _tweenPunchTransform;
    Engine::Ref<Engine::UIText> _scoreText;
    std::string _scoreFormat = "{0}/{1}";
    Engine::Ref<Engine::ParticleSystem> _fillParticles;
    Engine::Ref<Engine::ParticleSystem> _fillParticlesPerfect;
    std::vector<Engine::Ref<Engine::AudioClip>> _audioClips;
    float _minPitch = 1;
    float _maxPitch = 1;
    float _pitchVariation = 0;
    float _volume = 0.8F;

    // Fills are percentages.
    int _targetFill = 0;
    int _currentRoundedFill = 0;
    float _currentFill = 0;
    float _valueXUpdate = 0;  ///< Percent a second.
    float _currentPitch = 0;
    int _currentFilledScore = 0;
    bool _scoreFilled = false;
    bool _start = false;
    Engine::Tween _baseShakeTweener;
    Engine::Tween _textShakeTweener;
    Engine::Vector2 _tweenPunchScale;
    Engine::Vector2 _scoreTextScale;
};

}  // namespace UI
