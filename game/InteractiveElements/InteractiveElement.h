#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace InteractiveElements {

/// The part of a prop that the player points at and taps. What happens then is up to its listeners.
class InteractiveElement : public Engine::Component {
public:
    void Play() const { OnPlay.Fire(); }
    void Hover() const { OnHover.Fire(); }
    void UnHover() const { OnUnHover.Fire(); }

    Engine::Signal<> OnPlay;
    Engine::Signal<> OnHover;
    Engine::Signal<> OnUnHover;
};

}  // namespace InteractiveElements
