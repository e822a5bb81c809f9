/*
 * Lets a person speak tutorial lines by firing show and hide records. The shared base remembers
 * the last key and record, so it can repeat a line in a new language and hide what it showed. The
 * first tutorial moves from the seating line to the confirming line when the person is seated, and
 * to a farewell after the bus starts. The zoom tutorial has one line, which goes at a zoom or at
 * an update of the person.
 */
#include "game/Notifications/PersonTutorials.h"

#include "engine/Scene/Fields.h"
#include "game/Audio/FXSingleton.h"
#include "game/Notifications/NotificationType.h"
#include "game/People/Person.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Notifications {
namespace {

using Services::Localization::LocalizationUtility;

constexpr float LeaveLineSeconds = 2;

// Takes its arguments by value, because the coroutine keeps using them after the component that
// started it is destroyed.
Engine::Routine HideLeaveLine(Engine::Ref<Events::NotificationEvent> hideEvent, Record line) {
    co_await Engine::Seconds{LeaveLineSeconds};
    hideEvent->Fire(line);
}

}  // namespace

void PersonTutorial::Describe(Engine::Fields& fields) {
    fields.Required("person", _person);
    fields.Required("notificationType", _notificationType);
    fields.Required("showNotificationEvent", _showNotificationEvent);
    fields.Required("hideNotificationEvent", _hideNotificationEvent);
    fields.Required("levelFinishedLoadingEvent", _levelFinishedLoadingEvent);
}

void PersonTutorial::OnCreate() {
    LocalizationUtility::LanguageChanged().Register(this, &PersonTutorial::LanguageChanged);
    _person->PersonUpdated.Register(this, &PersonTutorial::PersonUpdated);
    _levelFinishedLoadingEvent->Register(this, &PersonTutorial::OnLevelFinishedLoading);
}

void PersonTutorial::Say(const std::string& key) {
    // Kept as a key rather than as text, so that LanguageChanged can look it up again.
    _lastKeyUsed = key;
    _lastNotification = std::make_shared<Events::ComplainNotificationDto>(LocalizationUtility::GetValue(key), true,
                                                                          _notificationType, _person.Get());
    _showNotificationEvent->Fire(_lastNotification);
}

void PersonTutorial::LanguageChanged() {
    // Silent before the first line, and again once the last message is due or the tutorial is
    // done.
    if (!_shownLastMessage && !_lastKeyUsed.empty()) Say(_lastKeyUsed);
}

void PersonFirstTutorial::Describe(Engine::Fields& fields) {
    PersonTutorial::Describe(fields);
    fields.Required("busStartedEvent", _busStartedEvent);
    fields.Required("tutorialGoUpLocalizationKey", _tutorialGoUpLocalizationKey);
    fields.Required("tutorialConfirmLocalizationKey", _tutorialConfirmLocalizationKey);
    fields.Required("tutorialLeaveLocalizationKey", _tutorialLeaveLocalizationKey);
    fields.Optional("timeUntilLastMessage", _timeUntilLastMessage);
}

void PersonFirstTutorial::OnCreate() {
    PersonTutorial::OnCreate();
    _busStartedEvent->Register(this, [this] { StartRoutine(TakeLeave()); });
}

void PersonFirstTutorial::OnLevelFinishedLoading() {
    // Still unseated, the person asks for a seat, and PersonUpdated carries on from there.
    if (!_person->GetSeat()) return Say(_tutorialGoUpLocalizationKey);
    // Only a resumed level has it seated already, and there the first stop is behind the player.
    HideLine();
    Destroy();
}

void PersonFirstTutorial::PersonUpdated() {
    // An update may have other causes than seating, so those without a seat are passed over.
    if (!_person->GetSeat()) return;
    // With the old line hidden first, the bus shows the next one as a new notification instead of
    // updating the live view.
    HideLine();
    Say(_tutorialConfirmLocalizationKey);
}

Engine::Routine PersonFirstTutorial::TakeLeave() {
    // Set before the wait, so that a change of language during it does not bring the old line
    // back.
    _shownLastMessage = true;
    HideLine();
    co_await Engine::Seconds{_timeUntilLastMessage};
    // Hides again after the wait, because PersonUpdated may have spoken in the meantime.
    HideLine();
    Say(_tutorialLeaveLocalizationKey);
    Destroy();
    // This component's own routines end with it.
    Audio::FXSingleton::Get()->StartRoutine(HideLeaveLine(_hideNotificationEvent, _lastNotification));
}

void PersonPinchToZoomTutorial::Describe(Engine::Fields& fields) {
    PersonTutorial::Describe(fields);
    fields.Required("zoomedEvent", _zoomedEvent);
    fields.Required("tutorialPinchToZoomKey", _tutorialPinchToZoomKey);
}

void PersonPinchToZoomTutorial::OnCreate() {
    PersonTutorial::OnCreate();
    _zoomedEvent->Register(this, &PersonPinchToZoomTutorial::Zoomed);
}

void PersonPinchToZoomTutorial::OnLevelFinishedLoading() {
    Say(_tutorialPinchToZoomKey);
}

void PersonPinchToZoomTutorial::Zoomed() {
    // Set so that a later change of language does not repeat a request that has been met.
    _shownLastMessage = true;
    HideLine();
}

}  // namespace Notifications
