#pragma once

#include "engine/Input/InputComposite.h"
#include "engine/Input/InputInteraction.h"
#include "engine/Scene/Component.h"

namespace Engine {
class InputAction;
}

namespace Utils {

/// Turns a press into a drag once it has lasted a moment or travelled a little, whichever comes first.
class DragInteraction final : public Engine::InputInteraction {
public:
    void Process(Engine::InteractionContext& context) override;
    void Reset() override { _timePressed = 0; }

private:
    static constexpr float Duration = 0.201F;
    static constexpr float PressPoint = 0.5F;
    static constexpr float ShareOfDiagonal = 0.01F;

    void Begin(Engine::InteractionContext& context);
    void Follow(Engine::InteractionContext& context);

    double _timePressed = 0;
    Engine::Vector2 _vector;
};

/// A button together with its pointer's movement, so that an interaction hears both. Its value is the button's.
class DragComposite final : public Engine::InputComposite {
public:
    std::vector<std::string_view> Parts() const override { return {"button", "vector"}; }
    Engine::Vector2 ReadValue(std::span<const Engine::Vector2> parts) const override { return parts.front(); }
};

/// Lets actions name the interaction and the composite, both as "Drag".
struct DragInteractionInstaller {
    static void Install();
};

/// Logs the phases of a tap and a hold, for tuning them on a device.
class TestInputBehaviour : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void LogPhases(Engine::InputAction& action, const char* name);

    Engine::Ref<Engine::InputAction> _tap;
    Engine::Ref<Engine::InputAction> _hold;
};

}  // namespace Utils
