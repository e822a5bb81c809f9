/*
 * Declares two tap reactions that punch a pivot object, one in rotation and one in scale. Each
 * keeps its running tween and the pivot's resting pose, so that a new tap can cut the old punch
 * short and begin from rest.
 */
#pragma once

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "game/InteractiveElements/InteractiveElementListener.h"

namespace Achievements {
class AchievementConfig;
}
namespace Engine {
class SceneObject;
}

namespace InteractiveElements {

/// Wobbles about a pivot at every tap.
class RotateInteractiveElementListener : public InteractiveElementListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    void OnStart() override;

    Engine::Ref<Engine::SceneObject> _transformPivot;
    float _duration = 0.4F;
    float _strength = 8;
    int _vibrato = 11;
    // May be left unset; the wobble then awards nothing.
    Engine::Ref<Achievements::AchievementConfig> _achievementConfig;
    Engine::Tween _shakeTween;
    float _localEulerAngles = 0;
};

/// Squashes about a pivot at every tap.
class ScaleInteractiveElementListener : public InteractiveElementListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    void OnStart() override;

    Engine::Ref<Engine::SceneObject> _transformPivot;
    float _duration = 0.3F;
    float _strengthX = 0.2F;
    // The opposite sign to _strengthX makes the pivot grow wider as it grows shorter.
    float _strengthY = -0.2F;
    int _vibrato = 12;
    Engine::Tween _shakeTween;
    Engine::Vector2 _localScale;
};

}  // namespace InteractiveElements
