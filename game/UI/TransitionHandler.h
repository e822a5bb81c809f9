#pragma once

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Events/Variables.h"

namespace Engine {
class GraphicRaycaster;
class PlayerInput;
}  // namespace Engine

namespace UI {

/// The input lock: keeps the player out while anything that has announced a move is still moving.
class TransitionHandler : public Engine::Component {
public:
    bool IsLocked() const { return !_instancesTransitioning.empty(); }
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void TransitionStarted(int instanceID);
    void TransitionFinished(int instanceID);
    void Lock();
    void Unlock();
    void SetInterfaceResponsive(bool responsive);

    Engine::Ref<Engine::PlayerInput> _playerInput;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
    Engine::Ref<Engine::SceneObject> _cursorImage;
    Engine::Ref<Events::BoolVariable> _graphicRaycasterEnabled;
    std::vector<int> _instancesTransitioning;
};

/// Lets the pointer hit one canvas only while the lock allows it.
class GraphicRaycasterHandler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void ValueChanged(bool enabled);

    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    Engine::Ref<Events::BoolVariable> _graphicRaycasterEnabled;
};

}  // namespace UI
