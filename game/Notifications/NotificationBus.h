#pragma once

#include <map>
#include <vector>

#include "game/Events/Events.h"
#include "game/Notifications/Notification.h"
#include "game/Utils/ComponentPool.h"

namespace Notifications {

/// The view that shows one kind of record.
struct NotificationPair {
    Engine::Ref<Engine::Template> Notification;
    Engine::Ref<Notifications::NotificationType> NotificationType;
    /// Where views of this kind are made, if not with the others.
    Engine::Ref<Engine::SceneObject> Content;

    void Describe(Engine::Fields& fields);
};

/// Turns records into pooled views, with at most one live view for each kind and person.
class NotificationBus final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowNotification(const Record& record);
    void HideNotification(const Record& record);

protected:
    void OnCreate() override;

private:
    struct LiveView {
        Events::NotificationOwner person;
        Engine::Ref<Notification> view;
    };

    std::vector<NotificationPair> _notificationPairs;
    Engine::Ref<Engine::SceneObject> _notificationContent;
    Engine::Ref<Events::NotificationEvent> _showNotification;
    Engine::Ref<Events::NotificationEvent> _hideNotification;

    std::map<const NotificationType*, Utils::ComponentPool<Notification>> _notificationPools;
    std::map<const NotificationType*, std::vector<LiveView>> _currentNotifications;
};

}  // namespace Notifications
