/*
 * Checks every update whether the tab should be in and turns a change into Show, Hide or
 * HappinessChanged. The slide is held in _moveTweener, single scale tweens in _scaleTweener, and
 * the endless idle pulse is filed under _raycastObject. Pulse and scale tweens both write the
 * local scale, so one is stopped before the other starts. A press collects the complaints first
 * and leaves a routine to send them one by one.
 */
#include "game/UI/Hud/BookMarkUI.h"

#include <utility>

#include "engine/Input/InputAction.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"
#include "game/Blocks/SidewalkGridLocator.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/PeopleRepository.h"
#include "game/People/TraitableEntity.h"
#include "game/Pointer/GlyphImage.h"
#include "game/Seats/SeatUpdater.h"

namespace UI {

namespace {

using Engine::Ease;
using Engine::RectTransform;
namespace Tweens = Engine::Tweens;

constexpr float IdlePause = 3;
constexpr Engine::Vector2 IdlePunch{-0.13F, -0.13F};
constexpr float IdleDuration = 0.65F;
constexpr int IdleVibrato = 7;

constexpr float PressDelay = 0.02F;
constexpr Engine::Vector2 PressPunch{-0.25F, -0.25F};
constexpr int PressVibrato = 10;

}  // namespace

void BookMarkUI::Describe(Engine::Fields& fields) {
    fields.Required("peopleRepository", _peopleRepository);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("movePeopleMode", _movePeopleMode);
    fields.Required("showNotification", _showNotification);
    fields.Optional("timeBetweenNotifications", _timeBetweenNotifications);
    fields.Required("actionReference", _actionReference);
    fields.Required("glyphImage", _glyphImage);
    fields.Required("raycastObject", _raycastObject);
    fields.Required("particlesBookMarkBad", _particlesBookMarkBad);
    fields.Required("particlesBookMarkPerfect", _particlesBookMarkPerfect);
    fields.Required("particlesBookMarkPerfect02", _particlesBookMarkPerfect02);
    fields.Required("thumbsUpSign", _thumbsUpSign);
    fields.Required("thumbsDownSign", _thumbsDownSign);
    fields.Required("completeRound", _completeRound);
    fields.Required("roundStarted", _roundStarted);
    fields.Required("rectTransform", _rectTransform);
    fields.Optional("moveAnimDuration", _moveAnimDuration);
    fields.Optional("distanceWhenHide", _distanceWhenHide);
    fields.Optional("scaleAnimDuration", _scaleAnimDuration);
    fields.Optional("hoverScaleUp", _hoverScaleUp);
}

// The position found here is taken as the shown one, and the hidden one is derived from it: a
// shown y of 40 with the default distance of -100 hides the tab at -60.
void BookMarkUI::OnCreate() {
    _showPosition = _rectTransform->AnchoredPosition();
    _hidePosition = _showPosition + Engine::Vector2{0, _distanceWhenHide};
    _rectTransform->SetAnchoredPosition(_hidePosition);
    _baseScale = _rectTransform->Owner().LocalScale();
    SetPressable(false);

    _actionReference->Performed.Register(this, [this] {
        // The action can be performed while the tab is out, so the press has to be filtered here.
        if (_isIn) Press();
    });
    _roundStarted->Register(this, [this] { _inRound = true; });
    _completeRound->Register(this, [this] { _inRound = false; });
}

void BookMarkUI::OnUpdate() {
    if (!ShouldBeIn()) return Hide();
    // The new value is stored before Show reads it. On the update that brings the tab in, Show
    // sets the sign itself, so a change of mood needs no separate handling.
    const bool wasHappy = std::exchange(_everyoneIsHappy, _peopleRepository->EveryoneIsHappy());
    if (!_isIn) return Show();
    if (wasHappy != _everyoneIsHappy) HappinessChanged();
}

// Jumps to the hidden place without a slide. With _isIn cleared, the first update after enabling
// can bring the tab in again through Show.
void BookMarkUI::OnDisable() {
    _moveTweener.Kill();
    _rectTransform->SetAnchoredPosition(_hidePosition);
    _isIn = false;
    SnapScale(_baseScale);
    StopIdle();
}

bool BookMarkUI::ShouldBeIn() const {
    return _inRound && _peopleQueue->PeopleInSideWalk() == 0 && !_movePeopleMode->IsPersonSelected();
}

void BookMarkUI::Show() {
    SetSign();
    // If a slide out is still under way, the tab jumps to the hidden place, so it comes in over
    // the full distance.
    _rectTransform->SetAnchoredPosition(_hidePosition);
    SlideTo(_showPosition).OnComplete(this, &BookMarkUI::StartIdle);
    if (_everyoneIsHappy) {
        _particlesBookMarkPerfect->Play();
        _particlesBookMarkPerfect02->Play();
    } else {
        _particlesBookMarkBad->Play();
    }
    _isIn = true;
    SetPressable(!_everyoneIsHappy);
}

void BookMarkUI::Hide() {
    // OnUpdate calls this on every update while the tab should be out; without the check each call
    // would restart the slide.
    if (!_isIn) return;
    SlideTo(_hidePosition).OnComplete(this, &BookMarkUI::StopIdle);
    // Cleared as the slide begins, not when it ends, so the action no longer presses a tab that is
    // leaving.
    _isIn = false;
    SetPressable(false);
}

void BookMarkUI::HappinessChanged() {
    SetSign();
    if (_everyoneIsHappy) {
        StopIdle();
    } else {
        StartIdle();
    }
    SetPressable(!_everyoneIsHappy);
}

void BookMarkUI::SetSign() {
    _thumbsUpSign->SetActive(_everyoneIsHappy);
    _thumbsDownSign->SetActive(!_everyoneIsHappy);
}

void BookMarkUI::SetPressable(bool pressable) {
    _glyphImage->SetCanBeEnabled(pressable);
    _raycastObject->SetActive(pressable);
}

// Kills the slide under way so that two never write the same position, and returns the new one so
// the caller can attach its own completion.
Engine::Tween BookMarkUI::SlideTo(Engine::Vector2 position) {
    _moveTweener.Kill();
    _moveTweener = Tweens::To(*_rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                              position, _moveAnimDuration);
    return _moveTweener.SetEase(Ease::OutBack);
}

void BookMarkUI::OnPointerEnter() {
    StopIdle();
    // Keeps StartIdle from doing anything during a hover, for example when the slide in or a press
    // animation completes under the pointer.
    _isHover = true;
    SnapScale(_baseScale);
    _scaleTweener = Tweens::Scale(_rectTransform->Owner(), _hoverScaleUp, _scaleAnimDuration).SetEase(Ease::OutBack);
}

void BookMarkUI::OnPointerExit() {
    // The scale is not snapped here, so the tab shrinks from whatever size the hover had reached.
    _scaleTweener.Kill();
    _isHover = false;
    _scaleTweener = Tweens::Scale(_rectTransform->Owner(), _baseScale, _scaleAnimDuration)
                        .SetEase(Ease::InOutSine)
                        .OnComplete(this, &BookMarkUI::StartIdle);
}

// Positions are calculated on the whole list before it moves into the routine. People with a
// perfect score, and those whose ForceComplain returns nothing, add no entry.
void BookMarkUI::Press() {
    Complaints complaints;
    for (const auto& person : _peopleRepository->GetPeople()) {
        if (person->IsPerfectScore()) continue;
        if (auto complaint = person->ForceComplain()) complaints.push_back(std::move(complaint));
    }
    Seats::SeatUpdater::CalculatePositions(complaints);
    StartRoutine(Replay(std::move(complaints)));
    PressAnimation();
}

// The list is taken by value because the routine outlives Press. At the default 0.25 seconds, the
// third complaint goes out half a second after the first.
Engine::Routine BookMarkUI::Replay(Complaints complaints) {
    for (const auto& complaint : complaints) {
        _showNotification->Fire(complaint);
        co_await Engine::Seconds{_timeBetweenNotifications};
    }
}

void BookMarkUI::PressAnimation() {
    StopIdle();
    // The punch starts from the scale the tab should rest at, which is the hover scale while the
    // pointer is on it.
    SnapScale(_isHover ? Engine::Vector2{_hoverScaleUp, _hoverScaleUp} : _baseScale);
    _scaleTweener = Tweens::PunchScale(_rectTransform->Owner(), PressPunch, _scaleAnimDuration, PressVibrato)
                        .SetDelay(PressDelay)
                        .OnComplete(this, &BookMarkUI::StartIdle);
}

// Reached from several completions, so it refuses to start a second pulse, or one during a hover
// or while everyone is happy.
void BookMarkUI::StartIdle() {
    if (_isInIdle || _isHover || _everyoneIsHappy) return;
    _isInIdle = true;
    SnapScale(_baseScale);
    // Each round lasts 3 seconds of rest plus a 0.65 second punch. Filing it under _raycastObject
    // lets StopIdle end it without touching the slide.
    Tweens::NewSequence(*_raycastObject)
        .AppendInterval(IdlePause)
        .Append(Tweens::PunchScale(_rectTransform->Owner(), IdlePunch, IdleDuration, IdleVibrato))
        .SetEase(Ease::InOutSine)
        .LoopForever();
}

void BookMarkUI::StopIdle() {
    Tweens::KillAll(*_raycastObject);
    _isInIdle = false;
}

void BookMarkUI::SnapScale(Engine::Vector2 scale) {
    _scaleTweener.Kill();
    _rectTransform->Owner().SetLocalScale(scale);
}

void BookMarkUIWithGrid::Describe(Engine::Fields& fields) {
    BookMarkUI::Describe(fields);
    fields.Required("sidewalkGridLocator", _sidewalkGridLocator);
}

// OnUpdate reaches this through the virtual call, so a block put back on the sidewalk also sends
// out a tab that is already in.
bool BookMarkUIWithGrid::ShouldBeIn() const {
    return BookMarkUI::ShouldBeIn() && _sidewalkGridLocator->IsGridParentEmpty();
}

}  // namespace UI
