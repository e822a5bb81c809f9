#pragma once

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "game/UI/Hud/ScoreWidget.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace UI {

/// The bar that fills towards the level's maximum score.
class ScoreFill : public ScoreWidget {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ScoreChanged(int score) override;
    void ShowFill();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _fillTime = 0.25F;
    Engine::Ref<Engine::SceneObject> _tweenPunchTransform;
    // The fills are in percent, and the rate in percent a second.
    int _targetFill = 0;
    int _currentRoundedFill = 0;
    float _currentFill = 0;
    float _valueXUpdate = 0;
    Engine::Vector2 _defaultScale;
    Engine::Tween _shakeScaleTweener;
};

}  // namespace UI
