/*
 * Connects two game events to a single passenger card: one shows or hides the card by what is
 * hovered, the other refreshes its check marks.
 */
#include "game/UI/Hud/PersonTraitsUI.h"

#include "engine/Scene/Fields.h"
#include "game/Events/Events.h"
#include "game/People/TraitableEntity.h"
#include "game/UI/Hud/PersonTraitUI.h"

namespace UI {

void PersonTraitsUI::Describe(Engine::Fields& fields) {
    fields.Required("hoveredPersonTrait", _hoveredPersonTrait);
    fields.Required("personHovered", _personHovered);
    fields.Required("updateCardEvent", _updateCardEvent);
}

void PersonTraitsUI::OnStart() {
    _personHovered->Register(this, &PersonTraitsUI::UpdateHovered);
    _updateCardEvent->Register(this, &PersonTraitsUI::UpdateCardEvent);
}

void PersonTraitsUI::UpdateHovered(People::MovableEntity* entity) {
    // The cast gives null both for a null entity and for one that is not a TraitableEntity, so
    // either hides the card.
    if (auto* person = dynamic_cast<People::TraitableEntity*>(entity)) {
        _hoveredPersonTrait->ShowPerson(*person);
    } else {
        _hoveredPersonTrait->HidePerson();
    }
}

void PersonTraitsUI::UpdateCardEvent() {
    _hoveredPersonTrait->UpdateCard();
}

}  // namespace UI
