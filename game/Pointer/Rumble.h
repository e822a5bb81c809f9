#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Gamepad;
}
namespace Events {
class BoolVariable;
}

namespace Pointer {

/// Shakes the gamepad, if the player is using one and wants it shaken. Overlapping pulses add up.
class Rumble : public Engine::Component {
public:
    /// None until the scene's first frame has begun.
    static Engine::Ref<Rumble> Instance();

    void Describe(Engine::Fields& fields) override;
    /// Starts before anything that might rumble as it starts.
    int CreationOrder() const override { return -1; }

    /// Lasts `duration` seconds of game time.
    void Do(float leftIntensity, float rightIntensity, float duration);
    void PauseRumble() const;
    void ResumeRumble() const;

private:
    void OnStart() override;
    void OnDisable() override;

    /// The gamepad, when rumble is wanted at all.
    Engine::Gamepad* GamepadToShake() const;
    Engine::Routine Pulse(float leftIntensity, float rightIntensity, float duration);
    void SetIntensities(float left, float right);
    void RumbleValueChanged(bool enabled);

    Engine::Ref<Events::BoolVariable> _rumbleEnabled;
    float _leftIntensity = 0;
    float _rightIntensity = 0;
};

}  // namespace Pointer
