#pragma once

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class UIText;
}  // namespace Engine
namespace Events {
class IntVariable;
}
namespace People {
class TraitableEntity;
}

namespace UI {

class TraitUI;

/// The card that slides up to show a passenger's name, age class and wishes.
class PersonTraitUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowPerson(People::TraitableEntity& person);
    void HidePerson();
    /// Refreshes the check marks of whoever is shown.
    void UpdateCard();

private:
    void OnCreate() override;
    void OnDisable() override;

    void Fill(const People::TraitableEntity& person);
    std::string_view AgeKey(const People::TraitableEntity& person) const;

    Engine::Routine SlideIn();
    Engine::Routine SwapContent();
    /// Gives the layout the frames that it needs to measure the new lines, then works out `_endPos`.
    Engine::Routine Measure();
    void SlideTo(Engine::Vector2 position, float duration, Engine::Ease ease);
    void Pulse();
    /// Stops every tween and routine, and restores the scale.
    void Settle();
    void SetContentAlpha(float alpha);

    Engine::Ref<Engine::UIText> _nameText;
    Engine::Ref<Engine::UIText> _ageText;
    Engine::Ref<Events::IntVariable> _maxKidsAge;
    std::vector<Engine::Ref<TraitUI>> _traitUIs;
    Engine::Ref<Engine::RectTransform> _traitLayoutTransform;
    Engine::Ref<Engine::CanvasGroup> _nameCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> _traitsCanvasGroup;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _animDuration = 0.15F;
    float _distanceOffset = 10;
    float _punchScale = -0.03F;
    Engine::Vector2 _startPos;
    Engine::Vector2 _endPos;
    bool _isIn = false;
    Engine::Ref<People::TraitableEntity> _displayedEntity;
    Engine::Tween _tweenerAnimation;
    Engine::Tween _tweenerAnimationScale;
    Engine::Tween _tweenerNameCanvasGroup;
    Engine::Tween _tweenerTraitsCanvasGroup;
};

}  // namespace UI
