#pragma once

#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"

namespace Engine {
class InputAction;
class Material;
}  // namespace Engine

namespace Utils {

class MainCameraLocator;

/// Gives a material the unscaled time, so that its shader moves while the game is paused.
class UnscaledTimeShaderMaterial : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr std::string_view UnscaledTime = "_UnscaledTime";

    void OnUpdate() override;

    Engine::Ref<Engine::Material> _material;
};

/// Loads the assets that a scene needs, and resets the flags that the last scene may have left raised.
class DataAssetReference : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::Asset>> _dataAssets;
    Engine::Ref<Events::BoolVariable> _isDialogOpen;
    Engine::Ref<Events::BoolVariable> _canShowComplains;
};

/// Makes room for the tweens of the busiest scene.
class TweenCapacityConfig : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    int _maxTweens = 500;
    int _maxSequences = 312;
};

/// Logs when its object is switched on and off, for debugging.
class TestEnable : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks the camera and the action for press screenshots. It does nothing in the game.
class ScreenshotTool : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::InputAction> _takeScreenShot;
    Engine::Ref<MainCameraLocator> _camera;
};

/// Marks an object to be hidden for press screenshots. It does nothing in the game.
class HideOnCommand : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::InputAction> _inputActionReference;
};

}  // namespace Utils
