/*
 * Binds the fields of three components for trying out dialogs and complaints. Only DialogTest can
 * act: its bound method starts the dialog of its graph.
 */
#include "game/Dialog/DebugTriggers.h"

#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "game/Notifications/NotificationType.h"
#include "game/People/TraitableEntity.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Dialog {

void DialogTest::Describe(Engine::Fields& fields) {
    fields.Required("sceneDialogGraph", _sceneDialogGraph);
    // Bound by name, so that a button can start it without knowing this class.
    fields.Method("TestDialog", this, &DialogTest::TestDialog);
}

void TriggerFakeComplain::Describe(Engine::Fields& fields) {
    fields.Optional("person", _person);
    fields.Optional("localizationKey", _localizationKey);
    fields.Optional("notificationType", _notificationType);
    fields.Optional("showNotification", _showNotification);
    fields.Optional("inputAction", _inputAction);
}

void TriggerFakeComplainAllLanguages::Describe(Engine::Fields& fields) {
    // The inherited settings are private to the base class, so only this call can bind them.
    TriggerFakeComplain::Describe(fields);
    fields.Optional("localizationUtility", _localizationUtility);
    fields.Optional("delay", _delay);
}

}  // namespace Dialog
