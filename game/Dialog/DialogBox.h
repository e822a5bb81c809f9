#pragma once

#include <string>
#include <string_view>

#include "game/Events/Events.h"
#include "game/Notifications/Notification.h"

namespace Engine {
class UIText;
}
namespace People {
class DriverTransformLocator;
}
namespace UI::Animations {
class ScaleDownOutro;
}

namespace Dialog {

/// What dialogs know of the driver.
struct DriverStats {
    static constexpr std::string_view Name = "Name.Karon";
};

/// What the text box and the answer box share: the speaker's name, one reply for each record, and the way out.
class DialogBox : public Notifications::Notification {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowNotification(const Notifications::Record& record) override;
    /// Stays in view until it has shrunk away.
    void HideNotification() override;
    /// Showing, and not yet on its way out.
    bool IsAwaitingReply() const;

protected:
    void OnCreate() override;
    /// No passenger means the driver.
    void ShowNameOf(const People::TraitableEntity* passenger);
    /// Only the first reply to a record counts.
    void Reply(int option);

    Engine::Ref<People::DriverTransformLocator> _driverTransformLocator;

private:
    Engine::Ref<Engine::UIText> _nameText;
    Engine::Ref<Events::IntEvent> _dialogClosed;
    Engine::Ref<UI::Animations::ScaleDownOutro> _scaleDownOutro;
    bool _eventSent = false;
};

}  // namespace Dialog
