#pragma once

#include "engine/Core/Signal.h"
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
    /// Seconds of pressing after which the drag starts.
    float duration = 0.201F;
    /// How far a control must be pushed to count as pressed.
    float pressPoint = 0.5F;

    void Process(Engine::InteractionContext& context) override;
    void Reset() override { m_TimePressed = 0; }

private:
    void Begin(Engine::InteractionContext& context);
    void Follow(Engine::InteractionContext& context);

    double m_TimePressed = 0;
    Engine::Vector2 vector;  ///< The pointer's movement since the press.
};

/// A button together with its pointer's movement, so that an interaction hears both. Its value is the button's.
class DragComposite final : public Engine::InputComposite {
public:
    /// Lets bindings name the composite as "Drag".
    static void Init();

    std::vector<std::string_view> Parts() const override { return {"button", "vector"}; }
    Engine::Vector2 ReadValue(std::span<const Engine::Vector2> parts) const override { return parts[Button]; }

private:
    /// In the order of `Parts`.
    enum Part { Button, Vector };
};

/// Lets actions name the interaction as "Drag".
struct DragInteractionInstaller {
    static void Install();
};

/// Logs the phases of a tap and a hold, for tuning them on a device.
class TestInputBehaviour : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void LogOn(Engine::Signal<>& phase, const char* line);

    Engine::Ref<Engine::InputAction> _tap;
    Engine::Ref<Engine::InputAction> _hold;
};

}  // namespace Utils
