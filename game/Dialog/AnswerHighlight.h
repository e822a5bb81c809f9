/*
 * Connects pointer events on an answer with a pair of dots. Each AnswerHighlighted passes its own
 * rectangle to the SelectAnswerHighlight it refers to, so several answers can share one pair.
 */
#pragma once

#include "engine/Motion/Tween.h"
#include "engine/Widgets/PointerListener.h"
#include "engine/Widgets/RectTransform.h"

namespace Dialog {

/// Two dots that jump to either side of the answer under the pointer.
class SelectAnswerHighlight final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Highlight(const Engine::RectTransform& answer);
    // Leaves a movement under way running; just the scale changes.
    void HideHighlight() { ScaleDots(0); }

protected:
    void OnStart() override;

private:
    void MoveDot(Engine::RectTransform& dot, Engine::Vector2 position) const;
    void ScaleDots(float scale);
    Engine::Tween ScaleDot(const Engine::RectTransform& dot, float scale) const;

    Engine::Ref<Engine::RectTransform> _highlightDot01RectTransform;
    Engine::Ref<Engine::RectTransform> _highlightDot02RectTransform;
    float _highlightXDistance = 20;
    float _tweenDuration = 0.1F;
    // Used only to work out how far out the dots belong. The answer itself isn't scaled here.
    float _answerAnimatedScale = 1.1F;

    // Kept so that ScaleDots can stop them. The tweens that move the dots are not kept.
    Engine::Tween _scaleHighlight01Tweener;
    Engine::Tween _scaleHighlight02Tweener;
};

/// Calls the dots to its answer.
class AnswerHighlighted final : public Engine::Component, public Engine::PointerListener {
public:
    void Describe(Engine::Fields& fields) override;

    // Both references are used without a check, so they must be set before the pointer can arrive.
    void OnPointerEnter() override { _selectAnswerHighlight->Highlight(*_rectTransform); }
    void OnPointerExit() override { _selectAnswerHighlight->HideHighlight(); }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<SelectAnswerHighlight> _selectAnswerHighlight;
};

}  // namespace Dialog
