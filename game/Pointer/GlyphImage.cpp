/*
 * Puts the gamepad sprite for an action on an image. The repository's signal and SetCanBeEnabled
 * both lead to GamepadUpdated, which shows or hides the object and then refreshes the sprite.
 */
#include "game/Pointer/GlyphImage.h"

#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Image.h"
#include "game/Pointer/GlyphRepository.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace UI::Input {
namespace {

bool IsGamepadInHand() {
    return !Pointer::VirtualMouseHandler::IsMouse() && !Pointer::VirtualMouseHandler::IsKeyboard();
}

}  // namespace

void GlyphImage::Describe(Engine::Fields& fields) {
    fields.Required("actionReference", _actionReference);
    fields.Required("glyphRepository", _glyphRepository);
    fields.Required("image", _image);
    fields.Optional("canBeEnabled", _canBeEnabled);
}

void GlyphImage::OnCreate() {
    // Registered at creation rather than on enabling, so that the signal can still bring back an
    // object that is hidden.
    _glyphRepository->GamepadTypeUpdated.Register(this, &GlyphImage::GamepadUpdated);
    if (!IsGamepadInHand()) Owner().SetActive(false);
}

void GlyphImage::SetCanBeEnabled(bool canBeEnabled) {
    _canBeEnabled = canBeEnabled;
    GamepadUpdated();
}

void GlyphImage::GamepadUpdated() {
    Owner().SetActive(IsGamepadInHand() && _canBeEnabled);
    SetGlyph();
}

void GlyphImage::SetGlyph() const {
    // With mouse or keyboard the last sprite stays.
    if (IsGamepadInHand()) _image->SetSprite(_glyphRepository->GetSprite(*_actionReference));
}

}  // namespace UI::Input
