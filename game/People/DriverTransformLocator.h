#pragma once

#include "engine/Scene/Asset.h"
#include "engine/Scene/SceneObject.h"

namespace People {

class BaseDresser;

/// Holds the driver of the level being played, for the dialogs in which they speak.
class DriverTransformLocator : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<BaseDresser> DriverDresser() const { return _baseDresser; }
    Engine::Ref<Engine::SceneObject> DriverTransform() const { return _driverTransform; }
    /// Where the answers appear, above the driver.
    Engine::Vector2 UpPosition() const { return _driverTransform->Position() + _upOffset; }

    void SetDriverTransform(Engine::Ref<Engine::SceneObject> transform) { _driverTransform = transform; }
    void SetDriverDresser(Engine::Ref<BaseDresser> dresser) { _baseDresser = dresser; }

private:
    Engine::Vector2 _upOffset;
    Engine::Ref<Engine::SceneObject> _driverTransform;
    Engine::Ref<BaseDresser> _baseDresser;
};

/// Makes its object the level's driver.
class DriverTransformAssigner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<DriverTransformLocator> _driverTransformLocator;
    Engine::Ref<BaseDresser> _baseDresser;
};

}  // namespace People
