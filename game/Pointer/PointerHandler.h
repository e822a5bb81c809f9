/*
 * Declares the component behind the drawn cursor. Other code reports hovering and clicking by
 * panel id, and the component holds the ids in two lists beside its own pressed and paused flags.
 * The pictures it can show are held in sets, and a single private method takes one picture for
 * each part of the hand together with its visibility.
 */
#pragma once

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class InputAction;
class PlayerInput;
class Sprite;
class SpriteRenderer;
}  // namespace Engine
namespace Utils {
class MainCameraLocator;
}

namespace Pointer {

class VirtualMouseHandler;

/// The hand that the game draws in place of the system's cursor. Whoever wants it to look ready to take or busy
/// holding says so under a panel id of their own, their `InstanceId()`.
class PointerHandler : public Engine::Component {
public:
    static Engine::Ref<PointerHandler> Instance();

    void Describe(Engine::Fields& fields) override;

    void PanelHovered(int panel);
    void PanelStoppedHovering(int panel);
    void PanelClicked(int panel);
    void PanelReleased(int panel);
    void SetPointerImage();

private:
    using Picture = Engine::Ref<Engine::Sprite>;

    void OnCreate() override;
    void OnLateUpdate() override;

    void SetClicked(bool clicked);
    // Being const, it can alter the renderers behind the Refs but none of the fields here.
    void Show(Picture fill, Picture shad, Picture outline, bool visible) const;

    Engine::Ref<Engine::SpriteRenderer> _cursorShadow;
    Engine::Ref<Engine::SpriteRenderer> _cursorFill;
    Engine::Ref<Engine::SpriteRenderer> _cursorAboveShadow;
    Engine::Ref<Engine::SpriteRenderer> _cursorOutline;
    Engine::Ref<Engine::SceneObject> _cursorPosition;
    Engine::Vector2 _offset;
    Engine::Vector2 _touchOffset;
    // Four sets of three, each in the order fill, shad, outline that Show takes.
    Picture _cursorDefaultFill;
    Picture _cursorDefaultShad;
    Picture _cursorDefaultOutline;
    Picture _cursorClickedFill;
    Picture _cursorClickedShad;
    Picture _cursorClickedOutline;
    Picture _cursorHoverFill;
    Picture _cursorHoverShad;
    Picture _cursorHoverOutline;
    Picture _cursorClickedPanelFill;
    Picture _cursorClickedPanelShad;
    Picture _cursorClickedPanelOutline;
    Engine::Ref<Engine::SceneObject> _cursorParent;
    Engine::Ref<Engine::InputAction> _startAction;
    Engine::Ref<Engine::InputAction> _endAction;
    Engine::Ref<Engine::InputAction> _pointerPosition;
    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    Engine::Ref<VirtualMouseHandler> _virtualMouseHandler;
    Engine::Ref<Engine::PlayerInput> _playerInput;

    // Ids and not a mere flag, so that panels can overlap: with 7 and 9 in the list, taking out 7
    // still leaves 9.
    std::vector<int> _panelsHovered;
    std::vector<int> _panelsClicked;
    bool _isClicked = false;
    bool _isPaused = false;
};

}  // namespace Pointer
