#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Collider2D;
}

namespace InteractiveElements {

class InteractiveElement;

/// Lets a prop be tapped only once.
class DisableElementOnPlay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Engine::Ref<InteractiveElement> _interactiveElement;
    Engine::Ref<Engine::Collider2D> _collider2D;
};

}  // namespace InteractiveElements
