#pragma once

#include "game/UI/Hud/ScoreWidget.h"

namespace Engine {
class Animator;
class AudioClip;
}  // namespace Engine

namespace UI {

/// Celebrates reaching the level's maximum score.
class ScoreCompleteTrigger : public ScoreWidget {
public:
    void Describe(Engine::Fields& fields) override;

    /// After the widgets that zero the previous level's score.
    int CreationOrder() const override { return 1; }

private:
    void OnStart() override;
    void ScoreChanged(int score) override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioClip> _completeSound;
};

}  // namespace UI
