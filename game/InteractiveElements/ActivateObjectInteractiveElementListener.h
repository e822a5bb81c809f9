#pragma once

#include <vector>

#include "engine/Core/Signal.h"
#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"

namespace Engine {
class SceneObject;
}

namespace InteractiveElements {

/// Switches between two sets of objects, such as a dark lamp and a lit one. The second set is the enabled state.
class ActivateObjectInteractiveElementListener : public InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsEnabled() const { return !_active; }
    void TriggerLight() { PlayAnimation(); }

    void PlayAnimation() override;
    void SetActive(bool active) override;

    /// Carries `IsEnabled`. A restore raises it only for the enabled state.
    Engine::Signal<bool> StateChanged;
    /// Fires when a restore sets the first state, about which `StateChanged` is silent.
    Engine::Signal<> RestoredToFirstState;

private:
    void OnEnable() override;
    void Show(bool firstState);

    std::vector<Engine::Ref<Engine::SceneObject>> _firstStateObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _secondStateObjects;
    bool _isFirstState = true;
};

}  // namespace InteractiveElements
