#pragma once

#include <vector>

#include "game/UI/Hud/ScoreWidget.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace UI {

/// A row of stars that fill one after another as the score grows.
class ScoreStars : public ScoreWidget {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void ScoreChanged(int score) override;

    std::vector<Engine::Ref<Engine::Image>> _starsImageFill;
    std::vector<Engine::Ref<Engine::Animator>> _starsAnimator;
    /// The share of the maximum that the last star forgives.
    float _fiveStartTolerance = 0.1F;
    float _fillTweenDuration = 0.1F;
};

}  // namespace UI
