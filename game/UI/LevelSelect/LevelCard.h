#pragma once

#include <functional>
#include <vector>

#include "engine/Motion/AnimatorId.h"
#include "engine/Motion/Tween.h"
#include "engine/Widgets/Button.h"
#include "game/Levels/LevelData.h"

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Levels {
class CurrentLevelConfiguration;
class LevelConfiguration;
}  // namespace Levels

namespace Render {
class ApplyColorAsset;
class ColorAsset;
}  // namespace Render

namespace UI::LevelSelect {

class EpilogueStar;

/// One level's button on the map. It shows the level as it last showed it, until its page has it play what has changed.
class LevelCard : public Engine::Component {
public:
    /// What `PlayAnimation` would play.
    struct Changes {
        float time = 0;
        bool isNowUnlocked = false;
        bool isNowPerfected = false;
    };

    Levels::LevelData& LevelData() const { return *_level; }
    bool HasChanges() const { return _level->IsUpdated(); }
    bool IsNewUnlocked() const { return Shown().Unlocked != _level->Unlocked(); }
    Changes GetAnimationTime() const;

    /// Catches up with the level, then saves. `unlockRoad` runs when an epilogue's lock has opened.
    Engine::Routine PlayAnimation(std::function<void()> unlockRoad);
    /// Lights the star of a main level, after that level's own unlocking if it has one to play.
    void UnlockStar(bool alsoUnlocked, int index);

    void Describe(Engine::Fields& fields) override;

private:
    static constexpr Engine::AnimatorId Unlock = "Unlock";

    void OnCreate() override;
    void OnEnable() override;
    void LoadLevel();

    Levels::LevelConfiguration& Catalogue() const;
    Levels::LevelState Shown() const { return _level->OldState().value_or(Levels::LevelState()); }
    void ShowUnlocked(bool unlocked);
    void ShowEpilogueLocks(bool locked);
    void SetStar(Levels::LevelState state);
    void SetNavigation();

    Engine::Routine OpenEpilogueLocks(std::function<void()> unlockRoad);
    Engine::Routine PlayUnlock();
    Engine::Routine PlayPerfect();
    Engine::Routine LightAfterPunch(Engine::Ref<EpilogueStar> star) const;
    Engine::Tween Shake(Engine::SceneObject& object) const;
    void PlayAudioClip(Engine::Ref<Engine::AudioClip> clip);

    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Levels::LevelData> _level;
    Engine::Ref<Engine::SceneObject> _lockedParent;
    Engine::Ref<Engine::SceneObject> _unLockedParent;
    Engine::Ref<Engine::SceneObject> _starParent;
    Engine::Ref<Engine::SceneObject> _starTweenTransform;
    Engine::Ref<Engine::SceneObject> _starShine;
    Engine::Ref<Render::ApplyColorAsset> _starShineColor;
    Engine::Ref<Render::ColorAsset> _lockedColor;
    Engine::Ref<Render::ColorAsset> _goldColor;
    Engine::Ref<Render::ColorAsset> _silverColor;
    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    Engine::Ref<Engine::ParticleSystem> _unlockedParticles;
    Engine::Ref<Engine::ParticleSystem> _perfectParticles;
    Engine::Vector2 _punchStrength{-0.2F, -0.2F};
    float _punchDuration = 0.3F;
    int _punchVibrato = 12;
    float _leftIntensity = 0.1F;
    float _rightIntensity = 0.05F;
    float _duration = 0.2F;
    float _waitForEpilogueUnlock = 1;
    float _waitForStarUnlock = 0.4F;
    Engine::Ref<Engine::Animator> _starLockAnimator;
    Engine::Ref<Engine::Animator> _lockAnimator;
    std::vector<Engine::Ref<EpilogueStar>> _epilogueStar;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _perfectClip;
    Engine::Ref<Engine::AudioClip> _unlockClip;
    Engine::Ref<Engine::AudioClip> _unlockEpilogueClip;
    float _basePitch = 1;
    float _pitchRange = 0.1F;
    Engine::Navigation _startNavigation;
};

}  // namespace UI::LevelSelect
