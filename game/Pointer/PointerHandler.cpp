/*
 * Draws the game's own cursor in place of the system one. Each late update puts it at the
 * pointer's position in the world, while presses, panel events, a change of controls and a pause
 * or its end all lead to SetPointerImage, which chooses one of four sets of sprites. Show then
 * applies the set and decides whether the cursor is visible.
 */
#include "game/Pointer/PointerHandler.h"

#include <utility>

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/Mouse.h"
#include "engine/Input/PlayerInput.h"
#include "engine/Scene/Fields.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/Utils/Lists.h"
#include "game/Utils/Locators.h"

namespace Pointer {

using namespace Engine;

Ref<PointerHandler> PointerHandler::Instance() {
    return Global<Ref<PointerHandler>>();
}

void PointerHandler::Describe(Fields& fields) {
    fields.Required("cursorShadow", _cursorShadow);
    fields.Required("cursorFill", _cursorFill);
    fields.Required("cursorAboveShadow", _cursorAboveShadow);
    fields.Required("cursorOutline", _cursorOutline);
    fields.Required("cursorPosition", _cursorPosition);
    fields.Optional("offset", _offset);
    fields.Optional("touchOffset", _touchOffset);
    fields.Required("cursorDefaultFill", _cursorDefaultFill);
    fields.Required("cursorDefaultShad", _cursorDefaultShad);
    fields.Required("cursorDefaultOutline", _cursorDefaultOutline);
    fields.Required("cursorClickedFill", _cursorClickedFill);
    fields.Required("cursorClickedShad", _cursorClickedShad);
    fields.Required("cursorClickedOutline", _cursorClickedOutline);
    fields.Required("cursorHoverFill", _cursorHoverFill);
    fields.Required("cursorHoverShad", _cursorHoverShad);
    fields.Required("cursorHoverOutline", _cursorHoverOutline);
    fields.Required("cursorClickedPanelFill", _cursorClickedPanelFill);
    fields.Required("cursorClickedPanelShad", _cursorClickedPanelShad);
    fields.Required("cursorClickedPanelOutline", _cursorClickedPanelOutline);
    fields.Required("cursorParent", _cursorParent);
    fields.Required("startAction", _startAction);
    fields.Required("endAction", _endAction);
    fields.Required("pointerPosition", _pointerPosition);
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Required("virtualMouseHandler", _virtualMouseHandler);
    fields.Required("playerInput", _playerInput);
}

void PointerHandler::OnCreate() {
    // Only the first handler takes the global place and listens; another registers nothing.
    if (Instance()) return;
    Global<Ref<PointerHandler>>() = this;
    Mouse::HideCursor();
    _virtualMouseHandler->ControlChanged.Register(this, &PointerHandler::SetPointerImage);
    _startAction->Performed.Register(this, [this] { SetClicked(true); });
    _endAction->Performed.Register(this, [this] { SetClicked(false); });
    // A press that starts a transition is never seen to end.
    _endAction->Canceled.Register(this, [this] { SetClicked(false); });
    // Sets the first picture without waiting for a signal.
    SetPointerImage();
}

void PointerHandler::OnLateUpdate() {
    // The pointer's value is in screen coordinates, while the offset is added in world units.
    const Vector2 point = _mainCameraLocator->Camera()->ScreenToWorldPoint(_pointerPosition->Value());
    _cursorPosition->SetPosition(point + (VirtualMouseHandler::IsTouch() ? _touchOffset : _offset));

    const bool paused = Time::Scale() == 0;
    // The choice of picture depends on the pause, so a change is looked for each frame; exchange
    // stores the new state and returns the old, so the picture is set once per change.
    if (std::exchange(_isPaused, paused) != paused) SetPointerImage();
}

void PointerHandler::PanelHovered(int panel) {
    Utils::AddOnce(_panelsHovered, panel);
    SetPointerImage();
}

void PointerHandler::PanelStoppedHovering(int panel) {
    // Several panels can be listed at once: with 1 and 2 hovered, leaving 1 keeps the hover
    // picture until 2 is left as well.
    std::erase(_panelsHovered, panel);
    SetPointerImage();
}

void PointerHandler::PanelClicked(int panel) {
    Utils::AddOnce(_panelsClicked, panel);
    SetPointerImage();
}

void PointerHandler::PanelReleased(int panel) {
    std::erase(_panelsClicked, panel);
    SetPointerImage();
}

void PointerHandler::SetClicked(bool clicked) {
    // Kept even while a panel's picture takes precedence, so that the right one follows when the
    // panel lets go.
    _isClicked = clicked;
    SetPointerImage();
}

void PointerHandler::SetPointerImage() {
    // While paused, the panel lists are passed over but not emptied, so their pictures can return
    // when time runs again.
    const bool running = Time::Scale() != 0;
    const bool shownWhenEmpty = !VirtualMouseHandler::IsTouch();
    // A clicked panel outranks a hovered one, and both outrank a plain press. It is also the one
    // state that shows the cursor on touch.
    if (running && !_panelsClicked.empty()) {
        Show(_cursorClickedPanelFill, _cursorClickedPanelShad, _cursorClickedPanelOutline, true);
    } else if (running && !_panelsHovered.empty()) {
        Show(_cursorHoverFill, _cursorHoverShad, _cursorHoverOutline, shownWhenEmpty);
    } else if (_isClicked) {
        Show(_cursorClickedFill, _cursorClickedShad, _cursorClickedOutline, shownWhenEmpty);
    } else {
        Show(_cursorDefaultFill, _cursorDefaultShad, _cursorDefaultOutline, shownWhenEmpty);
    }
}

// Asking for visibility is not enough: while the player's input is inactive, the cursor stays
// hidden whatever the picture.
void PointerHandler::Show(Picture fill, Picture shad, Picture outline, bool visible) const {
    // The shadow reuses the fill's sprite, so the two keep the same shape; shad goes to
    // _cursorAboveShadow instead.
    _cursorShadow->SetSprite(fill);
    _cursorFill->SetSprite(fill);
    _cursorAboveShadow->SetSprite(shad);
    _cursorOutline->SetSprite(outline);
    // A transition hides the hand, and brings it back when it ends.
    _cursorParent->SetActive(visible && _playerInput->IsInputActive());
}

}  // namespace Pointer
