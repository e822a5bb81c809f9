#pragma once

#include "game/Events/Events.h"
#include "game/Notifications/Notification.h"

namespace Engine {
class RectTransform;
class Typewriter;
class UIText;
}  // namespace Engine
namespace UI::Animations {
class ScaleDownOutro;
}
namespace Utils {
class Follow3DObject;
class WorldSpaceToUICamera;
}  // namespace Utils

namespace Notifications {

/// The speech bubble over a passenger: it types a complaint or a hint, stays a while and shrinks away.
class DialogNotification final : public Notification {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowNotification(const Record& record) override;
    void UpdateNotification(const Record& record) override;

protected:
    void OnCreate() override;

private:
    void Place(const Events::ComplainNotificationDto& complaint, People::TraitableEntity& passenger);
    float OffsetYFor(const Events::ComplainNotificationDto& complaint) const;
    /// How far from the bubble's middle its pointer stands.
    float ArrowXFor(const Events::ComplainNotificationDto& complaint) const;
    void Say(std::string_view text);
    Engine::Routine HideAfterTime();

    Engine::Ref<Engine::UIText> _text;
    Engine::Ref<Engine::Typewriter> _typewriter;
    Engine::Ref<Events::NotificationEvent> _hideNotification;
    float _notificationTime = 3;
    Engine::Ref<Utils::Follow3DObject> _follow3DObject;
    Engine::Ref<UI::Animations::ScaleDownOutro> _scaleDownOutro;
    Engine::Ref<Utils::WorldSpaceToUICamera> _worldSpaceToUICamera;
    Engine::Ref<Engine::RectTransform> _arrow;
    Engine::Ref<Engine::RectTransform> _arrowOutline;
    float _upOffsetY = 0.3F;
    float _downOffsetY = 0;
    float _normalOffsetY = 0.15F;
    float _waitForNormalCharacters = 0.02F;
    float _waitForCharacterBasedAlphabets = 0.04F;

    Record _notificationDto;
};

}  // namespace Notifications
