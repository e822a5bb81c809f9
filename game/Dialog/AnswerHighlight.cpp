/*
 * Animates two dots that mark an answer. They start at scale zero; Highlight sends them to both
 * sides of an answer while they grow, and hiding only shrinks them, so they keep their place and
 * set off from there next time. Growing and shrinking share two stored tweens, which are stopped
 * before new ones start.
 */
#include "game/Dialog/AnswerHighlight.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace Dialog {
namespace {

/// The dots grow and shrink in this share of the time they take to jump.
constexpr float ScaleTimeShare = 0.75F;

}  // namespace

using Engine::RectTransform;

void SelectAnswerHighlight::Describe(Engine::Fields& fields) {
    fields.Required("highlightDot01RectTransform", _highlightDot01RectTransform);
    fields.Required("highlightDot02RectTransform", _highlightDot02RectTransform);
    fields.Optional("highlightXDistance", _highlightXDistance);
    fields.Optional("tweenDuration", _tweenDuration);
    fields.Optional("answerAnimatedScale", _answerAnimatedScale);
    fields.Method("HideHighlight", this, &SelectAnswerHighlight::HideHighlight);
}

void SelectAnswerHighlight::OnStart() {
    // The dots are hidden by scale and not by deactivation, so ScaleDots alone can bring them
    // back.
    _highlightDot01RectTransform->Owner().SetLocalScale({});
    _highlightDot02RectTransform->Owner().SetLocalScale({});
}

void SelectAnswerHighlight::Highlight(const RectTransform& answer) {
    // Half the answer's width is taken at its enlarged size. With a width of 200, a scale of 1.1
    // and a distance of 20 each dot ends 20 + 110 = 130 from the answer's position.
    const Engine::Vector2 aside{_highlightXDistance + answer.Size().x * _answerAnimatedScale / 2, 0};
    // The answer's anchored position is used for the dots unchanged, so dots and answers need the
    // same anchors and a matching parent.
    MoveDot(*_highlightDot01RectTransform, answer.AnchoredPosition() - aside);
    MoveDot(*_highlightDot02RectTransform, answer.AnchoredPosition() + aside);
    ScaleDots(1);
}

void SelectAnswerHighlight::MoveDot(RectTransform& dot, Engine::Vector2 position) const {
    Engine::Tweens::To(dot, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                       _tweenDuration)
        .SetEase(Engine::Ease::OutBack);
}

void SelectAnswerHighlight::ScaleDots(float scale) {
    // Without this, a pointer that leaves and returns quickly would have one tween pulling a dot
    // towards 0 and another towards 1.
    _scaleHighlight01Tweener.Kill();
    _scaleHighlight02Tweener.Kill();
    _scaleHighlight01Tweener = ScaleDot(*_highlightDot01RectTransform, scale);
    _scaleHighlight02Tweener = ScaleDot(*_highlightDot02RectTransform, scale);
}

Engine::Tween SelectAnswerHighlight::ScaleDot(const RectTransform& dot, float scale) const {
    // With the default duration of 0.1 this takes 0.075, so a dot reaches its size before it
    // reaches its place.
    return Engine::Tweens::Scale(dot.Owner(), scale, _tweenDuration * ScaleTimeShare).SetEase(Engine::Ease::OutBack);
}

void AnswerHighlighted::Describe(Engine::Fields& fields) {
    fields.Required("rectTransform", _rectTransform);
    fields.Required("selectAnswerHighlight", _selectAnswerHighlight);
}

}  // namespace Dialog
