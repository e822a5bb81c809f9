#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Utils {

/// Holds the open scene's camera of one kind, so that any component can reach it.
class MainCameraLocator : public Engine::Asset {
public:
    Engine::Ref<Engine::Camera> Camera() const { return _camera; }
    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = camera; }

private:
    Engine::Ref<Engine::Camera> _camera;
};

/// Holds the open scene's canvas and its rectangle.
class CanvasLocator : public Engine::Asset {
public:
    Engine::Ref<Engine::Canvas> Canvas() const { return _canvas; }
    Engine::Ref<Engine::RectTransform> RectTransform() const { return _canvasRectTransform; }
    void SetCanvas(Engine::Ref<Engine::Canvas> canvas) { _canvas = canvas; }
    void SetCanvasRectTransform(Engine::Ref<Engine::RectTransform> rect) { _canvasRectTransform = rect; }

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
};

/// Holds one panel of the open scene.
class RectTransformLocator : public Engine::Asset {
public:
    Engine::Ref<Engine::RectTransform> RectTransform() const { return _rectTransform; }
    void SetRectTransform(Engine::Ref<Engine::RectTransform> rect) { _rectTransform = rect; }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

/// Fills a locator before any other component of its scene is created.
class LocatorAssigner : public Engine::Component {
public:
    int CreationOrder() const override { return BeforeItsReaders; }

private:
    static constexpr int BeforeItsReaders = -1000;
};

/// Puts a camera into its locator.
class MainCameraAssigner : public LocatorAssigner {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<MainCameraLocator> _mainCameraLocator;
    Engine::Ref<Engine::Camera> _camera;
};

/// Puts a canvas into its locator.
class CanvasAssigner : public LocatorAssigner {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<CanvasLocator> _canvasLocator;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

/// Puts a panel into its locator.
class RectTransformAssigner : public LocatorAssigner {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<RectTransformLocator> _rectTransformLocator;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

/// Carries positions from the world's camera over to the one that draws the in-world interface.
class WorldSpaceToUICamera : public Engine::Asset {
public:
    Engine::Ref<Engine::Camera> UICamera() const { return _uiCamera->Camera(); }
    Engine::Vector2 GetUICameraPosition(Engine::Vector2 worldPosition) const;
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<MainCameraLocator> _mainCameraLocator;
    Engine::Ref<MainCameraLocator> _uiCamera;
};

}  // namespace Utils
