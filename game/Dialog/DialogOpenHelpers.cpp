/*
 * Lets interface elements react when a dialog opens or closes. Both components listen to the same
 * kind of event: one switches its object on and off, the other slides its element to another
 * height and back. The first also reads the current state once, since an event tells it only of
 * later changes.
 */
#include "game/Dialog/DialogOpenHelpers.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"

namespace UI {

using Engine::RectTransform;

void EnableButtonOnDialogOpen::Describe(Engine::Fields& fields) {
    fields.Required("dialogOpenedChanged", _dialogOpenedChanged);
    fields.Required("isDialogOpen", _isDialogOpen);
}

void EnableButtonOnDialogOpen::OnStart() {
    // Enable may deactivate this very object, and it is this registration that switches it on
    // again.
    _dialogOpenedChanged->Register(this, &EnableButtonOnDialogOpen::Enable);
    StartRoutine(TakeFirstValue());
}

Engine::Routine EnableButtonOnDialogOpen::TakeFirstValue() {
    // Waiting until the frame ends gives other components the chance to set the variable in their
    // own start.
    co_await Engine::EndOfFrame{};
    Enable(_isDialogOpen->Value());
}

void EnableButtonOnDialogOpen::Enable(bool opened) {
    Owner().SetActive(opened);
}

void MoveOnDialogOpen::Describe(Engine::Fields& fields) {
    fields.Required("dialogOpenedChanged", _dialogOpenedChanged);
    fields.Required("position", _position);
    fields.Optional("duration", _duration);
    fields.Optional("disableOnDialogOpen", _disableOnDialogOpen);
}

void MoveOnDialogOpen::OnStart() {
    _rectTransform = RectTransform::Of(Owner());
    // Taken once, before any slide, so that later slides return to the resting height and not to
    // some point on the way.
    _originalPosition = _rectTransform->AnchoredPosition().y;
    _dialogOpenedChanged->Register(this, &MoveOnDialogOpen::Move);
}

void MoveOnDialogOpen::Move(bool opened) {
    // The slide out of a dialog skipped at once would otherwise still end by hiding the element.
    _slide.Kill();
    // Has to come before the slide back, or the element would move unseen.
    if (!opened && _disableOnDialogOpen) Owner().SetActive(true);
    // Starts from wherever the element is, so a slide broken off halfway turns round there.
    _slide = Engine::Tweens::ToY(*_rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                 opened ? _position : _originalPosition, _duration)
                 .SetEase(Engine::Ease::OutBack);
    // Only the way out may end in hiding; after the way back the element has to stay visible.
    if (opened) _slide.OnComplete(this, &MoveOnDialogOpen::DialogOpenComplete);
}

void MoveOnDialogOpen::DialogOpenComplete() {
    if (_disableOnDialogOpen) Owner().SetActive(false);
}

}  // namespace UI
