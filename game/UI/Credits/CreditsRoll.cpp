/*
 * Scrolls by rewriting the block's anchored y in a routine, once a frame. OnStart first hides the
 * block and places it two frames later, and that placement computes the _size the climb uses as
 * its upper limit. Let it finish before calling PlayCreditsAnimation, which stops every routine,
 * the placement included.
 */
#include "game/UI/Credits/CreditsRoll.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"

namespace UI::Credits {
namespace {

constexpr float OutOfSight = -6000;

}  // namespace

void CreditsRoll::Describe(Engine::Fields& fields) {
    fields.Required("creditsParent", _creditsParent);
    fields.Optional("speed", _speed);
    fields.Optional("loop", _loop);
    fields.Optional("multiplier", _multiplier);
    fields.Optional("endDifference", _endDifference);
    fields.Method("PointerDown", this, &CreditsRoll::PointerDown);
    fields.Method("PointerUp", this, &CreditsRoll::PointerUp);
    fields.Method("StopAnimation", this, &CreditsRoll::StopAnimation);
}

void CreditsRoll::OnStart() {
    StartRoutine(PlaceAfterLayout());
}

Engine::Routine CreditsRoll::PlaceAfterLayout() {
    SetHeight(OutOfSight);
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    PlaceStart();
}

void CreditsRoll::PlaceStart() {
    const float ownHeight = Engine::RectTransform::Of(Owner()).Size().y;
    // With an own height of 1000 and a block of 4000, _size is 3000 and the block starts at -3000.
    // A looping roll wraps at 3000; a single one ends at 3000 - (170 + 500) = 2330.
    _size = ownHeight + _creditsParent->Size().y / 2;
    SetHeight(-_size);
    if (!_loop) _size -= _endDifference + ownHeight / 2;
}

void CreditsRoll::PlayCreditsAnimation() {
    StopAllRoutines();
    StartRoutine(AnimateUp());
}

Engine::Routine CreditsRoll::AnimateUp() {
    float y = _creditsParent->AnchoredPosition().y;
    while (_loop || y < _size) {
        if (y >= _size) y = -_size;
        y += _speed * (_pointerDown ? _multiplier : 1) * Engine::Time::Delta();
        SetHeight(y);
        co_await Engine::EndOfFrame{};
    }
    // Reached only by a roll that doesn't loop.
    AnimationEnded.Fire();
}

void CreditsRoll::SetHeight(float y) {
    _creditsParent->SetAnchoredPosition({_creditsParent->AnchoredPosition().x, y});
}

}  // namespace UI::Credits
