/*
 * Draws one level's card, loads the level when pressed, and plays what has changed since the card
 * was last shown. Two states are compared throughout: the level's old state, read through Shown,
 * and its current one. OnEnable draws the old state without animation. PlayAnimation then calls
 * ConsolidateOldState and animates the difference, so whatever asks for that difference, such as
 * GetAnimationTime, must run before it.
 */
#include "game/UI/LevelSelect/LevelCard.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Motion/Animator.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Pointer/Rumble.h"
#include "game/Render/ApplyColorAsset.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/LevelSelect/EpilogueStar.h"

namespace UI::LevelSelect {
namespace {

using Engine::Ease;
using Levels::LevelState;

void Burst(Engine::ParticleSystem& particles) {
    particles.Owner().SetActive(true);
    particles.Play();
}

}  // namespace

void LevelCard::Describe(Engine::Fields& fields) {
    fields.Required("playButton", _playButton);
    fields.Required("level", _level);
    fields.Required("lockedParent", _lockedParent);
    fields.Required("unLockedParent", _unLockedParent);
    fields.Required("starParent", _starParent);
    fields.Required("starTweenTransform", _starTweenTransform);
    fields.Required("starShine", _starShine);
    fields.Required("starShineColor", _starShineColor);
    fields.Optional("lockedColor", _lockedColor);
    fields.Required("goldColor", _goldColor);
    fields.Required("silverColor", _silverColor);
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Required("unlockedParticles", _unlockedParticles);
    fields.Required("perfectParticles", _perfectParticles);
    fields.Optional("punchStrength", _punchStrength);
    fields.Optional("punchDuration", _punchDuration);
    fields.Optional("punchVibrato", _punchVibrato);
    fields.Optional("leftIntensity", _leftIntensity);
    fields.Optional("rightIntensity", _rightIntensity);
    fields.Optional("duration", _duration);
    fields.Optional("waitForEpilogueUnlock", _waitForEpilogueUnlock);
    fields.Optional("waitForStarUnlock", _waitForStarUnlock);
    fields.Optional("starLockAnimator", _starLockAnimator);
    fields.Optional("lockAnimator", _lockAnimator);
    fields.Optional("epilogueStar", _epilogueStar);
    fields.Required("audioSource", _audioSource);
    fields.Required("perfectClip", _perfectClip);
    fields.Required("unlockClip", _unlockClip);
    fields.Optional("unlockEpilogueClip", _unlockEpilogueClip);
    fields.Optional("pitchRange", _pitchRange);
}

void LevelCard::OnCreate() {
    _playButton->Clicked.Register(this, &LevelCard::LoadLevel);
    _basePitch = _audioSource->Pitch();
    // SetNavigation takes links away from the button, so the starting ones are kept here to be put
    // back at a later enabling.
    _startNavigation = _playButton->GetNavigation();
}

void LevelCard::OnEnable() {
    // A level without an old state is given one first, so a level met for the first time is drawn
    // as it is, with no unlocking left to play.
    if (!_level->OldState()) _level->ConsolidateOldState();
    const LevelState shown = Shown();
    _playButton->SetInteractable(shown.Unlocked);
    // A level that is unlocked but not yet shown so already catches the pointer, although the
    // button is not interactable until PlayUnlock has run.
    _playButton->SetRaycastTarget(shown.Unlocked || _level->Unlocked());
    if (_level->EpilogueLevel()) ShowEpilogueLocks(!shown.Unlocked);
    ShowUnlocked(shown.Unlocked);
    // While the card is shown as locked, a default state is passed instead, so the level's
    // recorded completion does not decide what is drawn.
    SetStar(shown.Unlocked ? shown : LevelState());
    SetNavigation();
}

void LevelCard::LoadLevel() {
    Pointer::Rumble::Instance()->Do(_leftIntensity, _rightIntensity, _duration);
    Catalogue().SetLastCityPressed(_level->CityId(), _level->ID());
    BusSceneManagement::Instance()->LoadLevel(_level);
}

Levels::LevelConfiguration& LevelCard::Catalogue() const {
    return _levelConfiguration->CurrentConfiguration();
}

void LevelCard::ShowUnlocked(bool unlocked) {
    _lockedParent->SetActive(!unlocked);
    _unLockedParent->SetActive(unlocked);
}

void LevelCard::ShowEpilogueLocks(bool locked) {
    _lockAnimator->Owner().SetActive(locked);
    _starLockAnimator->Owner().SetActive(locked);
    // OpenEpilogueLocks shrinks this object to 0, so its scale must be restored before the lock
    // can be seen again.
    _starLockAnimator->Owner().SetLocalScale({1, 1});
    const Levels::CityData& city = *Catalogue().GetCityData(_level->CityId());
    for (int i = 0; i < std::ssize(_epilogueStar); ++i) {
        const auto level = city.GetMainLevelDataByIndex(i);
        // This reads the main level's old state, so a level perfected just now keeps its star
        // unlit here until UnlockStar lights it. An index without a level leaves its star
        // untouched.
        if (level) _epilogueStar[i]->SetPerfect(level->OldState().value_or(LevelState()).Perfected);
    }
}

void LevelCard::SetStar(LevelState state) {
    _starParent->SetActive(state.Completed);
    _starShine->SetActive(state.Completed && state.Perfected);
    if (state.Completed) _starShineColor->SwitchColorAsset(state.Perfected ? _goldColor : _silverColor);
}

void LevelCard::SetNavigation() {
    const auto next = Catalogue().GetNextLevelData(_level->CityId(), _level->ID());
    const bool epiloguesOpen = Catalogue().GetCityData(_level->CityId())->AreEpiloguesActuallyUnlocked();
    Engine::Navigation navigation = _playButton->GetNavigation();
    // The link is dropped only when there is a next level and it is locked. This looks at the
    // current state, not the shown one, so a next level still waiting to play its unlocking can
    // already be reached.
    navigation.right = !next || next->Unlocked() ? _startNavigation.right : nullptr;
    navigation.up = epiloguesOpen ? _startNavigation.up : nullptr;
    navigation.down = epiloguesOpen ? _startNavigation.down : nullptr;
    _playButton->SetNavigation(navigation);
}

LevelCard::Changes LevelCard::GetAnimationTime() const {
    Changes changes{.isNowUnlocked = IsNewUnlocked(), .isNowPerfected = Shown().Perfected != _level->Perfected()};
    if (changes.isNowUnlocked) changes.time += _punchDuration;
    // Completing and perfecting share one shake, so both together add a single _punchDuration.
    // With the default of 0.3, an unlocking and a new star give 0.6. The waits inside the routines
    // are not counted.
    if (changes.isNowPerfected || Shown().Completed != _level->Completed()) changes.time += _punchDuration;
    return changes;
}

Engine::Routine LevelCard::PlayAnimation(std::function<void()> unlockRoad) {
    // Shown returns a copy, which must be taken before ConsolidateOldState, or there would be
    // nothing left to compare with.
    const LevelState old = Shown();
    _level->ConsolidateOldState();
    const LevelState now = Shown();
    if (old.Unlocked != now.Unlocked) {
        if (_level->EpilogueLevel()) co_await OpenEpilogueLocks(unlockRoad);
        co_await PlayUnlock();
    }
    // Perfecting wins over completing: a level that became both since it was last shown plays only
    // the perfect effects. SetStar comes first in either case, so that the star is visible when it
    // shakes.
    if (old.Perfected != now.Perfected) {
        SetStar(now);
        co_await PlayPerfect();
    } else if (old.Completed != now.Completed) {
        SetStar(now);
        Shake(*_starTweenTransform).SetEase(Ease::InOutSine);
    }
    Catalogue().SaveProgress();
}

Engine::Routine LevelCard::OpenEpilogueLocks(std::function<void()> unlockRoad) {
    _lockAnimator->SetTrigger(Unlock);
    _starLockAnimator->SetTrigger(Unlock);
    PlayAudioClip(_unlockEpilogueClip);
    co_await Engine::Seconds{_waitForEpilogueUnlock};
    // CityMap passes the same callback to each changed epilogue, so it must bear being run more
    // than once. It may also be empty.
    if (unlockRoad) unlockRoad();
    _lockAnimator->Owner().SetActive(false);
    // Not awaited, so the star lock is still shrinking while PlayUnlock begins. With the default
    // duration this takes 0.3 / 2 = 0.15 seconds.
    Engine::Tweens::Scale(_starLockAnimator->Owner(), 0, _punchDuration / 2)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { _starLockAnimator->Owner().SetActive(false); });
}

Engine::Routine LevelCard::PlayUnlock() {
    Burst(*_unlockedParticles);
    ShowUnlocked(true);
    Shake(Owner());
    PlayAudioClip(_unlockClip);
    // The caller awaits this routine, so the pause also holds back the star. With the defaults,
    // 0.4 seconds outlast the card's 0.3 second shake, and the star's own effects begin after it.
    co_await Engine::Seconds{_waitForStarUnlock};
    _playButton->SetInteractable(_level->Unlocked());
}

Engine::Routine LevelCard::PlayPerfect() {
    co_await Engine::EndOfFrame{};
    Burst(*_perfectParticles);
    Shake(*_starTweenTransform).SetEase(Ease::InOutSine);
    PlayAudioClip(_perfectClip);
}

void LevelCard::UnlockStar(bool alsoUnlocked, int index) {
    // An index past the end makes at() throw, so an epilogue needs a star for each main level that
    // can be perfected.
    const Engine::Ref<EpilogueStar> star = _epilogueStar.at(index);
    if (alsoUnlocked) {
        StartRoutine(LightAfterPunch(star));
    } else {
        star->Perfect();
    }
}

Engine::Routine LevelCard::LightAfterPunch(Engine::Ref<EpilogueStar> star) const {
    // This is the epilogue card's own _punchDuration. It matches the main level's unlocking shake
    // only while both cards are set alike.
    co_await Engine::Seconds{_punchDuration};
    star->Perfect();
}

Engine::Tween LevelCard::Shake(Engine::SceneObject& object) const {
    return Engine::Tweens::ShakeScale(object, _punchDuration, {.strength = _punchStrength.x, .vibrato = _punchVibrato});
}

void LevelCard::PlayAudioClip(Engine::Ref<Engine::AudioClip> clip) {
    _audioSource->SetClip(clip);
    // The range starts from the pitch stored in OnCreate, not from the current one, so repeated
    // plays do not drift upwards. With a base of 1 and the default range, the pitch lies between 1
    // and 1.1.
    _audioSource->SetPitch(Engine::Random::Range(_basePitch, _basePitch + _pitchRange));
    _audioSource->Play();
}

}  // namespace UI::LevelSelect
