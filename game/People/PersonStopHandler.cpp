/*
 * Plays out the end of a stop from queues that events fill and OnUpdate empties. New scores
 * restart a delay; after it, thumbs and leavers take turns on one shared timer, though leavers
 * also need the trigger that lets people down. Each thumb shown stays on a list until its hide
 * event arrives. Only when the queues and that list are empty is everyone announced as down.
 */
#include "game/People/PersonStopHandler.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Notifications/NotificationType.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/SeatUpdater.h"

namespace People {
namespace {

/// Right to left, then bottom to top, to the nearest tenth of a unit so that a column stays together.
std::pair<int, int> TurnOf(const Engine::Component* component) {
    // The smaller pair goes first, so x is negated. At 2.34 and 2.31 both x values round to -23,
    // and y then decides between them. A missing component counts as standing at the origin.
    constexpr float StepsPerUnit = 10;
    const Engine::Vector2 position = component ? component->Owner().Position() : Engine::Vector2{};
    return {Engine::RoundToInt(-StepsPerUnit * position.x), Engine::RoundToInt(StepsPerUnit * position.y)};
}

std::pair<int, int> TurnOf(const Events::PersonScore& score) {
    return TurnOf(score.Person());
}

template <class T>
std::pair<int, int> TurnOf(const Engine::Ref<T>& component) {
    return TurnOf(component.Get());
}

// The item's type is kept out of deduction, so a raw pointer can be passed and converts to the
// queue's Ref. The whole queue is sorted again by present positions, and the stable sort leaves
// ties in order of arrival.
template <class T>
void Enqueue(std::vector<T>& queue, std::type_identity_t<T> item) {
    queue.push_back(std::move(item));
    std::stable_sort(queue.begin(), queue.end(), [](const T& a, const T& b) { return TurnOf(a) < TurnOf(b); });
}

template <class T>
T TakeFirst(std::vector<T>& queue) {
    // The queue must not be empty.
    T first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

bool IsHappy(const Events::PersonScore& score) {
    return score.ScorePercentage() >= 1;
}

}  // namespace

void PersonStopHandler::Describe(Engine::Fields& fields) {
    fields.Required("showNotification", _showNotification);
    fields.Required("hideNotification", _hideNotification);
    fields.Required("scoreNotification", _scoreNotification);
    fields.Required("personScored", _personScored);
    fields.Required("personGoDownEvent", _personGoDownEvent);
    fields.Required("objectParentGoDownEvent", _objectParentGoDownEvent);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Required("everyoneIsDown", _everyoneIsDown);
    fields.Required("scoreFinishedEvent", _scoreFinishedEvent);
    fields.Required("scoreShowStarted", _scoreShowStarted);
    fields.Required("isDialogOpen", _isDialogOpen);
    fields.Required("scoreMultiplayer", _scoreMultiplayer);

    fields.Optional("startDelay", _startDelay);
    fields.Optional("maxTimeBetweenPeople", _maxTimeBetweenPeople);
    fields.Optional("minimumTimeBetweenPeople", _minimumTimeBetweenPeople);
    fields.Optional("timeModifier", _timeModifier);
    fields.Optional("timeBetweenPeopleGoingDown", _timeBetweenPeopleGoingDown);

    fields.Optional("minPitch", _minPitch);
    fields.Optional("maxPitch", _maxPitch);
    fields.Optional("pitchModifier", _pitchModifier);
    fields.Optional("minBarPitch", _minBarPitch);
    fields.Optional("maxBarPitch", _maxBarPitch);
    fields.Optional("barPitchModifier", _barPitchModifier);
}

void PersonStopHandler::OnStart() {
    _personScored->Register(this, &PersonStopHandler::NewPersonScored);
    _personGoDownEvent->Register(this, &PersonStopHandler::NewPersonToGoDown);
    _objectParentGoDownEvent->Register(this, &PersonStopHandler::NewObjectToGoDown);
    _triggerPeopleDown->Register(this, &PersonStopHandler::TriggerPeopleDown);
    _hideNotification->Register(this, &PersonStopHandler::HideNotificationDto);
    RestartWait();
}

void PersonStopHandler::NewPersonScored(const Events::PersonScore& score) {
    // A passenger holds one place in the queue, so a repeated score is dropped and does not
    // restart the wait.
    if (IsScorePending(score.Person())) return;
    Enqueue(_personScores, score);
    RestartWait();
}

void PersonStopHandler::NewPersonToGoDown(MovableEntity* entity) {
    Enqueue(_entitiesGoDown, entity);
}

void PersonStopHandler::NewObjectToGoDown(Blocks::ObjectParent* block) {
    Enqueue(_objectsGoDown, block);
}

void PersonStopHandler::HideNotificationDto(const std::shared_ptr<Events::NotificationDto>& record) {
    // The hide event may carry notifications that were not sent from here; those erase nothing and
    // must not report the scoring as finished.
    if (std::erase(_allNotificationsSent, record) > 0 && IsScoringOver()) _scoreFinishedEvent->Fire();
}

// Sends the show back to its starting delay, even in the middle of a run, and resets the speed and
// pitch gained so far.
void PersonStopHandler::RestartWait() {
    _startScoreAnimations = false;
    _currentTime = 0;
    _currentMaxTime = _maxTimeBetweenPeople;
    _currentPitch = _minPitch;
    _currentBarPitch = _minBarPitch;
}

void PersonStopHandler::OnUpdate() {
    // An open dialog freezes the timer as well as the queues.
    if (_isDialogOpen->Value()) return;

    if (!_startScoreAnimations) {
        _currentTime += Engine::Time::Delta();
        // The timer is not reset here, so with the default times and a pace of 1 the first thumb
        // follows on the next update.
        if (_currentTime >= _startDelay) StartShow();
        return;
    }
    _currentTime = TakeNextTurn() ? 0 : _currentTime + Engine::Time::Delta();
    AnnounceIfEveryoneIsDown();
}

void PersonStopHandler::StartShow() {
    _startScoreAnimations = true;
    if (_personScores.empty()) return;
    const auto gaps = static_cast<float>(_personScores.size() + 1);
    // Announces an estimate made with the longest gap: four scores at 0.25 seconds and a pace of 1
    // give 0.25 * 5 = 1.25 seconds.
    _scoreShowStarted->Fire(_maxTimeBetweenPeople / _scoreMultiplayer->Value() * gaps);
    CalculateComplains();
}

void PersonStopHandler::CalculateComplains() {
    Seats::SeatUpdater::Complaints complaints;
    // Taken by reference, because ShowScore later passes on the complaint stored here. Positions
    // are worked out only once all complaints are known.
    for (Events::PersonScore& score : _personScores) {
        if (IsHappy(score) || !score.Person()) continue;
        score.ComplainNotification = score.Person()->ForceComplain();
        if (score.ComplainNotification) complaints.push_back(score.ComplainNotification);
    }
    Seats::SeatUpdater::CalculatePositions(complaints);
}

bool PersonStopHandler::TakeNextTurn() {
    // Thumbs are tried first. Either kind of turn resets the timer in OnUpdate, so a leaver also
    // delays the next thumb.
    if (!_personScores.empty() && _currentTime >= _currentMaxTime / _scoreMultiplayer->Value()) {
        ShowNextScore();
        return true;
    }
    if (!_peopleDownTriggered || _currentTime < _timeBetweenPeopleGoingDown) return false;

    if (!_entitiesGoDown.empty()) {
        // A leaver stays until its own thumb has been shown, or that point would be lost with it.
        if (IsScorePending(_entitiesGoDown.front().Get())) return false;
        GoDown();
        return true;
    }
    // Blocks wait until no passenger or other entity is left in the queue.
    if (_objectsGoDown.empty()) return false;
    ObjectGoDown();
    return true;
}

void PersonStopHandler::ShowNextScore() {
    _currentPitch = std::clamp(_currentPitch + _pitchModifier, _minPitch, _maxPitch);
    ShowScore(TakeFirst(_personScores));
    // The gap shrinks after each thumb: 0.25, 0.24, 0.23 and so on, reaching its floor of 0.15
    // after ten.
    _currentMaxTime = std::clamp(_currentMaxTime - _timeModifier, _minimumTimeBetweenPeople, _maxTimeBetweenPeople);
}

void PersonStopHandler::ShowScore(const Events::PersonScore& score) {
    if (IsHappy(score)) _currentBarPitch = std::clamp(_currentBarPitch + _barPitchModifier, _minBarPitch, _maxBarPitch);
    const auto record =
        std::make_shared<Events::ScoreNotificationDto>(_scoreNotification, score.Person(), score.ScorePercentage(),
                                                       _currentPitch, _currentBarPitch, score.ComplainNotification);
    // Must be listed before the event fires: a listener that hid it at once would otherwise find
    // nothing to erase, and the stop would never count as over.
    _allNotificationsSent.push_back(record);
    _showNotification->Fire(record);
}

bool PersonStopHandler::IsScorePending(const MovableEntity* entity) const {
    const auto isTheirs = [entity](const Events::PersonScore& score) { return score.Person() == entity; };
    // Null is never pending, so an entity that has vanished from the queue cannot block those
    // behind it.
    return entity && std::any_of(_personScores.begin(), _personScores.end(), isTheirs);
}

void PersonStopHandler::GoDown() {
    if (const auto entity = TakeFirst(_entitiesGoDown)) entity->GoDown();
}

void PersonStopHandler::ObjectGoDown() {
    if (const auto block = TakeFirst(_objectsGoDown)) block->GoDown();
}

void PersonStopHandler::AnnounceIfEveryoneIsDown() {
    // The announcement saves or ends the level, so every thumb must have reached the score bar first.
    if (!_peopleDownTriggered || !_entitiesGoDown.empty() || !_objectsGoDown.empty() || !IsScoringOver()) return;
    // Cleared before firing, so each trigger gives one announcement and a listener that triggers
    // again is not overruled.
    _peopleDownTriggered = false;
    _everyoneIsDown->Fire();
}

}  // namespace People
