#pragma once

#include <string>

#include "game/Dialog/SceneDialogGraph.h"

namespace Engine {
class InputAction;
}
namespace Services::Localization {
class LocalizationUtility;
}

namespace Dialog {

/// Lets a writer start a conversation from a button, without playing up to it.
class DialogTest final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void TestDialog() { _sceneDialogGraph->StartDialog(); }

private:
    Engine::Ref<SceneDialogGraph> _sceneDialogGraph;
};

/// The settings for trying a complaint out on a passenger. It does nothing by itself.
class TriggerFakeComplain : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<People::TraitableEntity> _person;
    std::string _localizationKey;
    Engine::Ref<Notifications::NotificationType> _notificationType;
    Engine::Ref<Events::NotificationEvent> _showNotification;
    Engine::Ref<Engine::InputAction> _inputAction;
};

/// The same for going through every language, with a delay between them.
class TriggerFakeComplainAllLanguages final : public TriggerFakeComplain {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Services::Localization::LocalizationUtility> _localizationUtility;
    float _delay = 2.5F;
};

}  // namespace Dialog
