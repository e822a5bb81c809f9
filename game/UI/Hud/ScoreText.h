/*
 * Declares the score widget that holds a text, its format and the shake that marks each change.
 */
#pragma once

#include <string>

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "game/UI/Hud/ScoreWidget.h"

namespace Engine {
class UIText;
}

namespace UI {

/// Writes the score out of the maximum.
class ScoreText : public ScoreWidget {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void ScoreChanged(int score) override;

    Engine::Ref<Engine::UIText> _scoreText;
    std::string _scoreFormat = "{0}/{1}";
    float _tweenShakeStrength = 0;
    // Read at the start, before this widget's first shake can alter it.
    Engine::Vector2 _defaultScale;
    Engine::Tween _textShakeTweener;
};

}  // namespace UI
