#pragma once

#include "game/Dialog/DialogBox.h"

namespace Engine {
class Button;
class RectTransform;
class Typewriter;
}  // namespace Engine
namespace Render {
class ApplyColorAsset;
class ColorAsset;
}  // namespace Render
namespace Utils {
class Follow3DObject;
class MainCameraLocator;
class WorldSpaceToUICamera;
}  // namespace Utils

namespace Dialog {

/// Types one line over its speaker, with an arrow that points at them.
class MainDialogTextBox final : public DialogBox {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowNotification(const Notifications::Record& record) override;
    /// Offers the close button, if the line may be closed.
    void ShowEndDialogButton();
    /// What the box around the text covers.
    Engine::Rect WorldRect() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override { PlaceArrow(); }

private:
    void AttachTo(People::TraitableEntity* passenger);
    void ColorName(bool isNat);
    void Follow(float offsetX);
    /// The sideways push that keeps the box clear of the screen's edges.
    float PushInwards() const;
    void PlaceArrow();

    Engine::Ref<Engine::UIText> _mainText;
    Engine::Ref<Engine::Button> _crossButton;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Utils::Follow3DObject> _follow3DObject;
    Engine::Ref<Utils::WorldSpaceToUICamera> _worldSpaceToUICamera;
    Engine::Ref<Engine::Typewriter> _typewriter;
    float _offsetX = 2.5F;
    Engine::Ref<Engine::RectTransform> _arrowObject;
    Engine::Ref<Engine::RectTransform> _arrowObjectShadow;
    float _screenSafeZone = 0.35F;
    Engine::Ref<Utils::MainCameraLocator> _uiCamera;
    Engine::Ref<Events::VectorEvent> _newFocusedPositionEvent;
    Engine::Ref<Render::ColorAsset> _defaultShadColorAsset;
    Engine::Ref<Render::ColorAsset> _defaultTextColorAsset;
    Engine::Ref<Render::ColorAsset> _natColorAsset;
    Engine::Ref<Render::ApplyColorAsset> _nameShadowColorAsset;
    Engine::Ref<Render::ApplyColorAsset> _nameTextColorAsset;
    float _waitForCharacterBasedAlphabets = 0.04F;
    float _waitForNormalCharacters = 0.02F;

    bool _canShowButton = false;
    Engine::Ref<Engine::SceneObject> _target;
    Notifications::Record _notificationDto;
};

}  // namespace Dialog
