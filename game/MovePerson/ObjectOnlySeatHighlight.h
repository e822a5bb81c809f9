#pragma once

#include "engine/Scene/SceneObject.h"
#include "game/Events/Events.h"

namespace MovePerson {

/// Lights up a place that is kept for items while the player points at an item or holds one.
class ObjectOnlySeatHighlight : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void NewPersonHovered(People::MovableEntity* obj);

    Engine::Ref<Events::MovableEntityEvent> _personHovered;
    Engine::Ref<Engine::SceneObject> _highlight;
    bool _isHighlighted = false;
};

}  // namespace MovePerson
