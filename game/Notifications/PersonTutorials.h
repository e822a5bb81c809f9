#pragma once

#include <string>

#include "game/Events/Events.h"
#include "game/Notifications/Notification.h"

namespace Notifications {

/// Lets a passenger teach the player through its speech bubble, in whatever language is active.
class PersonTutorial : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    virtual void OnLevelFinishedLoading() = 0;
    virtual void PersonUpdated() = 0;

    /// Replaces the text of the bubble, if one is showing.
    void Say(const std::string& key);
    void HideLine() const { _hideNotificationEvent->Fire(_lastNotification); }

    Engine::Ref<People::Person> _person;
    Engine::Ref<Events::NotificationEvent> _hideNotificationEvent;
    bool _shownLastMessage = false;
    Record _lastNotification;

private:
    void LanguageChanged();

    Engine::Ref<NotificationType> _notificationType;
    Engine::Ref<Events::NotificationEvent> _showNotificationEvent;
    Engine::Ref<Events::BaseEvent> _levelFinishedLoadingEvent;
    std::string _lastKeyUsed;
};

/// Asks to be seated, then for the stop to be completed, and retires once the vehicle is under way.
class PersonFirstTutorial final : public PersonTutorial {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnLevelFinishedLoading() override;
    void PersonUpdated() override;
    Engine::Routine TakeLeave();

    Engine::Ref<Events::BaseEvent> _busStartedEvent;
    std::string _tutorialGoUpLocalizationKey;
    std::string _tutorialConfirmLocalizationKey;
    std::string _tutorialLeaveLocalizationKey;
    float _timeUntilLastMessage = 3;
};

/// Asks the player to pinch, until they have, or have got on with the seating.
class PersonPinchToZoomTutorial final : public PersonTutorial {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnLevelFinishedLoading() override;
    void PersonUpdated() override { Zoomed(); }
    void Zoomed();

    Engine::Ref<Events::BaseEvent> _zoomedEvent;
    std::string _tutorialPinchToZoomKey;
};

}  // namespace Notifications
