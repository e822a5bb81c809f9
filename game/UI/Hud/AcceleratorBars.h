#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace UI {

/// An elastic bar, with its shadow, that stretches from where a handle rests to where it is now.
class AcceleratorBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    /// In screen pixels.
    virtual Engine::Vector2 HandlePosition() const = 0;
    /// The bar's angle in degrees, for a handle pulled this many pixels from its rest.
    virtual float Angle(Engine::Vector2 pull) const = 0;
    Engine::Camera& CanvasCamera() const;
    float BarParentRotation() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _barRectTransform;
    Engine::Ref<Engine::RectTransform> _barShadRectTransform;
    /// How much of the way to the handle the bar covers.
    float _barPercentage = 0.65F;
    Engine::Vector2 _originalPosition;
    Engine::Vector2 _originalRectTransPos;
    float _height = 0;
};

/// The bar of a slider's handle on the canvas.
class AcceleratorBarUI : public AcceleratorBar {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Vector2 HandlePosition() const override;
    float Angle(Engine::Vector2 pull) const override;

    Engine::Ref<Engine::RectTransform> _handlerRectTransform;
};

/// The bar of a handle in the world.
class AcceleratorBarGameCam : public AcceleratorBar {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Vector2 HandlePosition() const override;
    float Angle(Engine::Vector2 pull) const override;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _handlerTransform;
};

}  // namespace UI
