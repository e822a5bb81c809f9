#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace UI::Credits {

/// Scrolls a tall block upward through its own rectangle, faster while the pointer is held on it.
class CreditsRoll : public Engine::Component {
public:
    /// From where the block stands.
    void PlayCreditsAnimation();
    void StopAnimation() { StopAllRoutines(); }
    void PointerDown() { _pointerDown = true; }
    void PointerUp() { _pointerDown = false; }
    /// Puts the block below the rectangle.
    void PlaceStart();

    void Describe(Engine::Fields& fields) override;

    /// A looping roll never ends.
    Engine::Signal<> AnimationEnded;

private:
    void OnStart() override;
    Engine::Routine PlaceAfterLayout();
    Engine::Routine AnimateUp();
    void SetHeight(float y);

    Engine::Ref<Engine::RectTransform> _creditsParent;
    float _speed = 100;
    bool _loop = true;
    float _multiplier = 4;
    float _endDifference = 170;
    float _size = 0;
    bool _pointerDown = false;
};

}  // namespace UI::Credits
