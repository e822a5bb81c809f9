#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

class Image;
class Selectable;
class Sprite;

/// Shows the state of the control on its object: a focus mark, a swell under the pointer, a dip when pressed and
/// another picture when it cannot be used. It moves while the game is paused.
class SelectableLook : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool IsHighlighted() const;
    void Show(float scale);

    Ref<SceneObject> _focus;
    Ref<SceneObject> _body;
    float _hoverScale = 1.05F;
    float _pressScale = 0.95F;
    Ref<Image> _image;
    Ref<Sprite> _disabledSprite;

    Ref<Selectable> _control;
    Ref<Sprite> _enabledSprite;
    float _scale = 1;
};

}  // namespace Engine
