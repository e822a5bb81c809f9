/*
 * Turns clicks on two buttons into two game events, one each, and keeps no record of which mode is
 * current.
 */
#include "game/UI/Hud/SelectModeUI.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "game/Events/Events.h"

namespace UI {

void SelectModeUI::Describe(Engine::Fields& fields) {
    fields.Required("selectMode", _selectMode);
    fields.Required("deleteMode", _deleteMode);
    fields.Required("selectModeEvent", _selectModeEvent);
    fields.Required("deleteModeEvent", _deleteModeEvent);
}

void SelectModeUI::OnStart() {
    _selectMode->Clicked.Register(this, [this] { _selectModeEvent->Fire(); });
    _deleteMode->Clicked.Register(this, [this] { _deleteModeEvent->Fire(); });
}

}  // namespace UI
