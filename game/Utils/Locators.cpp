/*
 * Puts a scene's camera, canvas and panels into locator assets as the assigners are created, and
 * converts positions between two cameras found through such locators.
 */
#include "game/Utils/Locators.h"

#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"

namespace Utils {

void MainCameraAssigner::Describe(Engine::Fields& fields) {
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Required("camera", _camera);
}

void MainCameraAssigner::OnCreate() {
    _mainCameraLocator->SetCamera(_camera);
}

void CanvasAssigner::Describe(Engine::Fields& fields) {
    fields.Required("canvasLocator", _canvasLocator);
    fields.Required("canvas", _canvas);
    fields.Required("rectTransform", _rectTransform);
}

void CanvasAssigner::OnCreate() {
    // Canvas and rectangle are set together, so that readers find a matching pair.
    _canvasLocator->SetCanvas(_canvas);
    _canvasLocator->SetCanvasRectTransform(_rectTransform);
}

void RectTransformAssigner::Describe(Engine::Fields& fields) {
    fields.Required("rectTransformLocator", _rectTransformLocator);
    fields.Required("rectTransform", _rectTransform);
}

void RectTransformAssigner::OnCreate() {
    _rectTransformLocator->SetRectTransform(_rectTransform);
}

void WorldSpaceToUICamera::Describe(Engine::Fields& fields) {
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Required("uiCamera", _uiCamera);
}

Engine::Vector2 WorldSpaceToUICamera::GetUICameraPosition(Engine::Vector2 worldPosition) const {
    // Keeps the point's offset from the main camera and applies it to the interface camera. With
    // the cameras at (10, 5) and (100, 0), the point (12, 5) becomes (102, 0). Both locators must
    // be filled by then, and only the cameras' positions count.
    return worldPosition - _mainCameraLocator->Camera()->Owner().Position() + UICamera()->Owner().Position();
}

}  // namespace Utils
