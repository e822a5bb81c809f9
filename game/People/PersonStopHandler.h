#pragma once

#include <memory>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Events/NotificationDto.h"
#include "game/Events/Variables.h"

namespace People {

/// Runs the end of a stop: shows every passenger's thumb, from right to left and ever faster, and once the doors
/// are open lets the leavers off one by one.
class PersonStopHandler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void NewPersonScored(const Events::PersonScore& score);
    void NewPersonToGoDown(MovableEntity* entity);
    void NewObjectToGoDown(Blocks::ObjectParent* block);
    void TriggerPeopleDown() { _peopleDownTriggered = true; }
    void HideNotificationDto(const std::shared_ptr<Events::NotificationDto>& record);

    void RestartWait();
    void StartShow();
    void CalculateComplains();
    /// Shows the next thumb or lets the next leaver off, if its time has come; answers whether it did.
    bool TakeNextTurn();
    void ShowNextScore();
    void ShowScore(const Events::PersonScore& score);
    bool IsScorePending(const MovableEntity* entity) const;
    bool IsScoringOver() const { return _personScores.empty() && _allNotificationsSent.empty(); }
    void GoDown();
    void ObjectGoDown();
    void AnnounceIfEveryoneIsDown();

    Engine::Ref<Events::NotificationEvent> _showNotification;
    Engine::Ref<Events::NotificationEvent> _hideNotification;
    Engine::Ref<Notifications::NotificationType> _scoreNotification;
    Engine::Ref<Events::PersonScoredEvent> _personScored;
    Engine::Ref<Events::MovableEntityEvent> _personGoDownEvent;
    Engine::Ref<Events::ObjectParentEvent> _objectParentGoDownEvent;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<Events::BaseEvent> _everyoneIsDown;
    Engine::Ref<Events::BaseEvent> _scoreFinishedEvent;
    Engine::Ref<Events::FloatEvent> _scoreShowStarted;
    Engine::Ref<Events::BoolVariable> _isDialogOpen;
    Engine::Ref<Events::FloatVariable> _scoreMultiplayer;  ///< The player's pace setting.

    // Seconds. Only the time between thumbs is divided by the pace.
    float _startDelay = 2;
    float _maxTimeBetweenPeople = 0.25F;
    float _minimumTimeBetweenPeople = 0.15F;
    float _timeModifier = 0.01F;
    float _timeBetweenPeopleGoingDown = 0.2F;

    // The thumbs' pitch rises with each thumb, the score bar's with each happy one.
    float _minPitch = 1;
    float _maxPitch = 1.1F;
    float _pitchModifier = 0.005F;
    float _minBarPitch = 1;
    float _maxBarPitch = 1.1F;
    float _barPitchModifier = 0.005F;

    float _currentTime = 0;
    float _currentMaxTime = 0;
    float _currentPitch = 1;
    float _currentBarPitch = 1;
    bool _startScoreAnimations = false;
    bool _peopleDownTriggered = false;
    std::vector<Events::PersonScore> _personScores;
    std::vector<std::shared_ptr<Events::NotificationDto>> _allNotificationsSent;  ///< Shown and not yet hidden.
    std::vector<Engine::Ref<MovableEntity>> _entitiesGoDown;
    std::vector<Engine::Ref<Blocks::ObjectParent>> _objectsGoDown;
};

}  // namespace People
