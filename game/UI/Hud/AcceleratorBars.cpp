/*
 * Redraws a bar and its shadow each update from the pull, which is the handle's present screen
 * position minus the one recorded in OnStart. The handle must therefore be at rest when OnStart
 * runs. The base class does the sizing and placing, and the derived classes supply the handle's
 * position and the bar's angle.
 */
#include "game/UI/Hud/AcceleratorBars.h"

#include <cmath>

#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"

namespace UI {

namespace {

/// How much of the way to the handle the shadow lies.
constexpr float ShadowShare = 0.75F;

}  // namespace

void AcceleratorBar::Describe(Engine::Fields& fields) {
    fields.Required("canvas", _canvas);
    fields.Required("barRectTransform", _barRectTransform);
    fields.Required("barShadRectTransform", _barShadRectTransform);
    fields.Optional("barPercentage", _barPercentage);
}

Engine::Camera& AcceleratorBar::CanvasCamera() const {
    return *_canvas->GetCamera();
}

float AcceleratorBar::BarParentRotation() const {
    return _barRectTransform->Owner().Parent()->Rotation();
}

void AcceleratorBar::OnStart() {
    _height = _barRectTransform->Size().y;
    _originalPosition = HandlePosition();
    // The bar is moved onto the resting handle first and its anchored position read back
    // afterwards, which gives the rest point in the units OnUpdate adds to.
    _barRectTransform->Owner().SetPosition(CanvasCamera().ScreenToWorldPoint(_originalPosition));
    _originalRectTransPos = _barRectTransform->AnchoredPosition();
}

void AcceleratorBar::OnUpdate() {
    const Engine::Vector2 pull = HandlePosition() - _originalPosition;
    // Only the vertical pull sets the length. Dividing by the scale factor turns screen pixels
    // into canvas units.
    const float distance = pull.y / _canvas->ScaleFactor();
    const Engine::Vector2 rest = _originalRectTransPos;
    // A distance of 100 with a share of 0.65 gives a width of 65, an offset of 35 and a shadow
    // offset of 75. At -100 the width is still 65, since a size can't be negative, and the offsets
    // change sign.
    _barRectTransform->SetSizeDelta({std::abs(distance * _barPercentage), _height});
    _barRectTransform->SetAnchoredPosition({rest.x + distance * (1 - _barPercentage), rest.y});
    _barRectTransform->Owner().SetLocalRotation(Angle(pull));
    _barShadRectTransform->SetAnchoredPosition(
        {rest.x + distance * ShadowShare, _barShadRectTransform->AnchoredPosition().y});
}

void AcceleratorBarUI::Describe(Engine::Fields& fields) {
    AcceleratorBar::Describe(fields);
    fields.Required("handlerRectTransform", _handlerRectTransform);
}

Engine::Vector2 AcceleratorBarUI::HandlePosition() const {
    return CanvasCamera().WorldToScreenPoint(_handlerRectTransform->Owner().Position());
}

// Pulled straight up under a parent turned by 90 degrees, the bar gets 90 - 90 = 0 as its local
// rotation.
float AcceleratorBarUI::Angle(Engine::Vector2 pull) const {
    // The bar slides along its parent's x axis, so the parent of an upright slider's bar is turned.
    return Engine::Degrees(std::atan2(pull.y, pull.x)) - BarParentRotation();
}

void AcceleratorBarGameCam::Describe(Engine::Fields& fields) {
    AcceleratorBar::Describe(fields);
    fields.Required("camera", _camera);
    fields.Required("handlerTransform", _handlerTransform);
}

Engine::Vector2 AcceleratorBarGameCam::HandlePosition() const {
    return _camera->WorldToScreenPoint(_handlerTransform->Position());
}

// Sideways pull is ignored: up gives 90 - 90 = 0, down gives -90 - 90 = -180.
float AcceleratorBarGameCam::Angle(Engine::Vector2 pull) const {
    constexpr float QuarterTurn = 90;
    return Engine::Degrees(std::atan2(pull.y, 0.0F)) - QuarterTurn;
}

}  // namespace UI
