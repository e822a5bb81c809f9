#pragma once

#include <memory>

#include "engine/Scene/SceneObject.h"
#include "game/Events/NotificationDto.h"

namespace Notifications {

using Record = std::shared_ptr<Events::NotificationDto>;

/// A view that hangs over a passenger. It never puts itself away: it fires its record on the hide event, and the
/// `NotificationBus` does the rest.
class Notification : public Engine::Component {
public:
    virtual void ShowNotification(const Record& /*record*/) { Owner().SetActive(true); }
    virtual void HideNotification() { Owner().SetActive(false); }
    /// Another record of the same kind has come for the same person.
    virtual void UpdateNotification(const Record& /*record*/) {}
};

}  // namespace Notifications
