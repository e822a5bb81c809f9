/*
 * Picks a target scale from the control's state at each late update, eases towards it and lets
 * `Show` apply it along with the focus mark and the picture. It needs a `Selectable` on its own
 * object, found in `OnCreate` before anything is shown.
 */
#include "engine/Widgets/SelectableLook.h"

#include "engine/Core/Time.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Image.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {
namespace {

/// Per second: the scale covers most of its way in a tenth of one.
constexpr float Briskness = 24;
constexpr float CloseEnough = 0.001F;

}  // namespace

void SelectableLook::Describe(Fields& fields) {
    fields.Optional("focus", _focus);
    fields.Optional("body", _body);
    fields.Optional("hoverScale", _hoverScale);
    fields.Optional("pressScale", _pressScale);
    fields.Optional("image", _image);
    fields.Optional("disabledSprite", _disabledSprite);
}

void SelectableLook::OnCreate() {
    _control = Owner().GetComponent<Selectable>();
    // With a disabled sprite set, `Show` keeps restoring this one, so a later change of the
    // image's sprite does not last.
    if (_image) _enabledSprite = _image->GetSprite();
}

void SelectableLook::OnEnable() {
    // Starts at rest rather than at a scale left from before.
    Show(1);
}

void SelectableLook::OnLateUpdate() {
    float target = 1;
    if (_control->IsInteractable() && IsHighlighted()) target = _control->IsPressed() ? _pressScale : _hoverScale;
    // The exponential is the part of the way still left, about 0.09 after a tenth of a second,
    // whatever the frame rate.
    const float eased = Lerp(target, _scale, std::exp(-Briskness * Time::UnscaledDelta()));
    // Landing exactly on the target lets `Show` stop writing the scale.
    Show(std::abs(eased - target) < CloseEnough ? target : eased);
}

bool SelectableLook::IsHighlighted() const {
    return _control->IsSelected() || (_control->IsInteractable() && _control->IsHovered());
}

void SelectableLook::Show(float scale) {
    if (std::exchange(_scale, scale) != scale && _body) _body->SetLocalScale({scale, scale});
    if (_focus && _focus->IsActive() != IsHighlighted()) _focus->SetActive(IsHighlighted());
    if (_image && _disabledSprite) _image->SetSprite(_control->IsInteractable() ? _enabledSprite : _disabledSprite);
}

}  // namespace Engine
