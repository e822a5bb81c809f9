/*
 * Answers the show and hide events with views from one pool per kind. A record first looks for a
 * live view of its kind and person: if there is one it is updated, otherwise a view is taken from
 * the pool and listed. Hiding reverses this, and the list of live views decides whether there is
 * anything to hide.
 */
#include "game/Notifications/NotificationBus.h"

#include "engine/Core/Log.h"
#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"
#include "game/Notifications/NotificationType.h"

namespace Notifications {
namespace {

constexpr int PoolSize = 10;

}  // namespace

void NotificationPair::Describe(Engine::Fields& fields) {
    fields.Required("notification", Notification);
    fields.Required("notificationType", NotificationType);
    fields.Optional("content", Content);
}

void NotificationBus::Describe(Engine::Fields& fields) {
    fields.Required("notificationPairs", _notificationPairs);
    fields.Required("notificationContent", _notificationContent);
    fields.Required("showNotification", _showNotification);
    fields.Required("hideNotification", _hideNotification);
}

void NotificationBus::OnCreate() {
    for (const NotificationPair& pair : _notificationPairs) {
        const Engine::Ref<Engine::SceneObject> parent = pair.Content ? pair.Content : _notificationContent;
        // If two pairs name the same kind, the first keeps its pool and the later one is ignored.
        _notificationPools.try_emplace(pair.NotificationType.Get(), PoolSize, pair.Notification, parent);
    }
    _showNotification->Register(this, &NotificationBus::ShowNotification);
    _hideNotification->Register(this, &NotificationBus::HideNotification);
}

void NotificationBus::ShowNotification(const Record& record) {
    const NotificationType& kind = *record->NotificationType();
    const auto pool = _notificationPools.find(&kind);
    if (pool == _notificationPools.end()) return Engine::Log::Error("No view shows '{0}'", kind.Name());

    std::vector<LiveView>& live = _currentNotifications[&kind];
    const auto shown = std::ranges::find(live, record->Person(), &LiveView::person);
    if (shown != live.end()) return shown->view->UpdateNotification(record);

    const Engine::Ref<Notification> view = pool->second.GetComponent();
    // Listed before it is shown, so that a hide event fired during the showing would already find
    // it.
    live.push_back({record->Person(), view});
    view->ShowNotification(record);
}

void NotificationBus::HideNotification(const Record& record) {
    // An empty record does arrive: a tutorial may hide its line before it has said one.
    if (!record) return;
    const NotificationType* kind = record->NotificationType().Get();
    std::vector<LiveView>& live = _currentNotifications[kind];
    const auto shown = std::ranges::find(live, record->Person(), &LiveView::person);
    // Hiding twice ends here, so a view is not returned to its pool a second time.
    if (shown == live.end()) return;

    // Copied, because erasing the entry destroys the reference it holds.
    const Engine::Ref<Notification> view = shown->view;
    live.erase(shown);
    view->HideNotification();
    // The lookup cannot miss, since a view is listed only after its kind's pool was found.
    _notificationPools.at(kind).ReturnMono(*view);
}

}  // namespace Notifications
