#pragma once

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace InteractiveElements {

class InteractiveElement;

/// One reaction of a prop to being tapped. It can also make its object grow under the pointer.
class InteractiveElementListener : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void PlayAnimation() = 0;
    virtual void Hover();
    virtual void UnHover();

protected:
    void OnCreate() override;

private:
    Engine::Tween ScaleTo(Engine::Vector2 scale);

    Engine::Ref<InteractiveElement> _interactiveElement;
    bool _interactiveHover = false;
    float _hoverScaleMult = 1;
    Engine::Vector2 _scaleUpAmount{0.08F, 0.08F};
    float _scaleAnimDuration = 0.1F;
    Engine::Tween _scaleUpTween;
    Engine::Tween _scaleDownTween;
    Engine::Vector2 _scaleUp;
    Engine::Vector2 _originalScale;
};

}  // namespace InteractiveElements
