#pragma once

#include "engine/Scene/Component.h"

namespace Events {
class BaseEvent;
class MovableEntityEvent;
}  // namespace Events
namespace People {
class MovableEntity;
}

namespace UI {

class PersonTraitUI;

/// Shows the card of whoever is under the pointer.
class PersonTraitsUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void UpdateHovered(People::MovableEntity* entity);
    void UpdateCardEvent();

    Engine::Ref<PersonTraitUI> _hoveredPersonTrait;
    Engine::Ref<Events::MovableEntityEvent> _personHovered;
    Engine::Ref<Events::BaseEvent> _updateCardEvent;
};

}  // namespace UI
