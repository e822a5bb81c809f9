#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class SceneObject;
class Tween;
}  // namespace Engine
namespace Events {
class IntVariable;
}

namespace UI {

/// A part of the score bar, which follows the level's score.
class ScoreWidget : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;
    virtual void ScoreChanged(int score) = 0;

    /// Zeroes the score that the previous level left, which refreshes every widget.
    void ResetScore();
    int Score() const;
    int MaxScore() const;
    /// The score as a share of the maximum; 0 where nothing can be scored.
    float Share(int score) const;
    /// Replaces a running shake, and ends at `restScale`.
    void Shake(Engine::Tween& tween, Engine::SceneObject& object, Engine::Vector2 restScale, float strength,
               int vibrato);

private:
    Engine::Ref<Events::IntVariable> _currentScore;
    Engine::Ref<Events::IntVariable> _maxScore;
};

}  // namespace UI
