/*
 * Slides a card between _startPos and a place worked out from the card's own height. ShowPerson
 * fills in the content, then starts SlideIn if the card was out or SwapContent if it was already
 * in. Both routines wait in Measure, because the height depends on the new content. Settle comes
 * before each new movement and stops the previous routine and tweens, so the latest call wins.
 */
#include "game/UI/Hud/PersonTraitUI.h"

#include <algorithm>
#include <cstddef>

#include "engine/Core/Log.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/Events/Variables.h"
#include "game/People/Person.h"
#include "game/People/TraitableEntity.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/UI/Hud/TraitUI.h"

namespace UI {

namespace {

using Engine::CanvasGroup;
using Engine::Ease;
using Engine::RectTransform;

// In a swap these start together: the slide ends at 0.08 seconds, the name is fully visible at
// 0.25 and the traits at 0.35.
constexpr float SwapSlideDuration = 0.08F;
constexpr float NameFadeDuration = 0.25F;
constexpr float TraitsFadeDuration = 0.35F;
constexpr float PulseDuration = 0.15F;
constexpr int PulseVibrato = 11;

Engine::Tween FadeIn(CanvasGroup& group, float duration) {
    return Engine::Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, duration).SetEase(Ease::OutSine);
}

}  // namespace

void PersonTraitUI::Describe(Engine::Fields& fields) {
    fields.Required("nameText", _nameText);
    fields.Required("ageText", _ageText);
    fields.Required("maxKidsAge", _maxKidsAge);
    fields.Required("traitUIs", _traitUIs);
    fields.Required("traitLayoutTransform", _traitLayoutTransform);
    fields.Required("nameCanvasGroup", _nameCanvasGroup);
    fields.Required("traitsCanvasGroup", _traitsCanvasGroup);
    fields.Required("rectTransform", _rectTransform);
    fields.Optional("animDuration", _animDuration);
    fields.Optional("distanceOffset", _distanceOffset);
    fields.Optional("punchScale", _punchScale);
}

void PersonTraitUI::OnCreate() {
    _startPos = _rectTransform->AnchoredPosition();
}

void PersonTraitUI::OnDisable() {
    Settle();
    // A swap cut short would otherwise leave the name and traits transparent.
    SetContentAlpha(1);
    _rectTransform->SetAnchoredPosition(_startPos);
}

void PersonTraitUI::ShowPerson(People::TraitableEntity& person) {
    if (_isIn && _displayedEntity == &person) return;
    _displayedEntity = person;
    Fill(person);
    Settle();
    // _isIn still tells whether the card was in before this call. Setting it first would turn
    // every entrance into a swap.
    StartRoutine(_isIn ? SwapContent() : SlideIn());
    _isIn = true;
}

void PersonTraitUI::HidePerson() {
    if (!_isIn) return;
    // Also stops a show that is still measuring, which would otherwise slide the card in after it
    // was hidden.
    Settle();
    SlideTo(_startPos, _animDuration, Ease::OutBack);
    _displayedEntity = nullptr;
    _isIn = false;
}

// Refreshes the lines in place and pulses, without measuring again, so _endPos stays as it was.
// The smaller of the two counts bounds the loop.
void PersonTraitUI::UpdateCard() {
    if (!_isIn || !_displayedEntity) return;
    const auto& infos = _displayedEntity->TraitInfos();
    for (std::size_t line = 0; line < std::min(infos.size(), _traitUIs.size()); ++line) {
        _traitUIs[line]->SetOnlyTraitCheck(infos[line]);
    }
    Pulse();
}

void PersonTraitUI::Fill(const People::TraitableEntity& person) {
    _nameText->SetText(person.GetName());
    _ageText->SetText(Services::Localization::LocalizationUtility::ViewValue(AgeKey(person)));

    const auto& infos = person.TraitInfos();
    // Four infos on a card of three lines log an error and the fourth is dropped. With two infos
    // the third line is switched off.
    if (infos.size() > _traitUIs.size()) {
        Engine::Log::Error("{0} has {1} card lines, but the card holds {2}", person.GetName(), infos.size(),
                           _traitUIs.size());
    }
    for (std::size_t line = 0; line < _traitUIs.size(); ++line) {
        if (line < infos.size()) {
            _traitUIs[line]->SetTrait(infos[line]);
        } else {
            _traitUIs[line]->Owner().SetActive(false);
        }
    }
}

// The limit itself still counts as a kid: with a maximum of 12, age 12 is a kid and 13 an adult.
// The views point at string literals, so they stay valid after the return.
std::string_view PersonTraitUI::AgeKey(const People::TraitableEntity& person) const {
    if (!dynamic_cast<const People::Person*>(&person)) return "Gameplay.Object";
    return person.GetAge() > _maxKidsAge->Value() ? "Gameplay.Adult" : "Gameplay.Kid";
}

Engine::Routine PersonTraitUI::SlideIn() {
    // Hiding the card during a swap can leave the alpha below 1, so it is restored before the card
    // comes in.
    SetContentAlpha(1);
    _rectTransform->SetAnchoredPosition(_startPos);
    co_await Measure();
    SlideTo(_endPos, _animDuration, Ease::OutBack);
}

Engine::Routine PersonTraitUI::SwapContent() {
    // The texts have already changed, so they stay invisible until the layout fits them.
    SetContentAlpha(0);
    co_await Measure();
    SlideTo(_endPos, SwapSlideDuration, Ease::InOutSine);
    Pulse();
    _tweenerNameCanvasGroup = FadeIn(*_nameCanvasGroup, NameFadeDuration);
    _tweenerTraitsCanvasGroup = FadeIn(*_traitsCanvasGroup, TraitsFadeDuration);
}

Engine::Routine PersonTraitUI::Measure() {
    co_await Engine::EndOfFrame{};
    _traitLayoutTransform->RebuildLayout();
    _rectTransform->RebuildLayout();
    co_await Engine::EndOfFrame{};
    // A start y of -50, a height of 200 and an offset of 10 give an end y of 160. Read before the
    // rebuild, the height could still be that of the previous content.
    _endPos = _startPos + Engine::Vector2{0, _rectTransform->Size().y + _distanceOffset};
}

// Replaces the stored tween without killing it, so Settle must have run since the last slide.
void PersonTraitUI::SlideTo(Engine::Vector2 position, float duration, Ease ease) {
    _tweenerAnimation = Engine::Tweens::To(*_rectTransform, &RectTransform::AnchoredPosition,
                                           &RectTransform::SetAnchoredPosition, position, duration)
                            .SetEase(ease);
}

void PersonTraitUI::Pulse() {
    // UpdateCard comes here without Settle, so a pulse still running is ended and the scale reset,
    // or quick updates would add up.
    _tweenerAnimationScale.Kill();
    _rectTransform->Owner().SetLocalScale({1, 1});
    _tweenerAnimationScale =
        Engine::Tweens::PunchScale(_rectTransform->Owner(), {_punchScale, 0}, PulseDuration, PulseVibrato);
}

// Position and alpha are left alone, so a swap slides on from where the card stands.
void PersonTraitUI::Settle() {
    StopAllRoutines();
    for (const auto& tween :
         {_tweenerAnimation, _tweenerAnimationScale, _tweenerNameCanvasGroup, _tweenerTraitsCanvasGroup})
        tween.Kill();
    _rectTransform->Owner().SetLocalScale({1, 1});
}

void PersonTraitUI::SetContentAlpha(float alpha) {
    _nameCanvasGroup->SetAlpha(alpha);
    _traitsCanvasGroup->SetAlpha(alpha);
}

}  // namespace UI
