/*
 * Shows a dialog line beside its speaker and types it out. A record arrives in ShowNotification,
 * which hides the close button, attaches the box to the speaker, starts the typewriter and places
 * the arrow. From then on the late update keeps the arrow's x on the target. The close button
 * stays hidden until ShowEndDialogButton runs, and then appears only if the record allowed it.
 */
#include "game/Dialog/MainDialogTextBox.h"

#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "engine/Text/Typewriter.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/Notifications/Typing.h"
#include "game/People/DriverTransformLocator.h"
#include "game/People/TraitableEntity.h"
#include "game/Render/ApplyColorAsset.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Utils/Follow3DObject.h"
#include "game/Utils/Locators.h"

namespace Dialog {
namespace {

// The reply of the close button, kept apart from the 0 and 1 that the answer buttons give.
constexpr int Closed = -1;
constexpr std::string_view NatsName = "Name.Nat";

}  // namespace

void MainDialogTextBox::Describe(Engine::Fields& fields) {
    DialogBox::Describe(fields);
    fields.Required("mainText", _mainText);
    fields.Required("crossButton", _crossButton);
    fields.Required("skipButton", _skipButton);
    fields.Required("follow3DObject", _follow3DObject);
    fields.Required("worldSpaceToUICamera", _worldSpaceToUICamera);
    fields.Required("typewriter", _typewriter);
    fields.Optional("offsetX", _offsetX);
    fields.Required("arrowObject", _arrowObject);
    fields.Required("arrowObjectShadow", _arrowObjectShadow);
    fields.Optional("screenSafeZone", _screenSafeZone);
    fields.Required("uiCamera", _uiCamera);
    fields.Required("newFocusedPositionEvent", _newFocusedPositionEvent);
    fields.Required("defaultShadColorAsset", _defaultShadColorAsset);
    fields.Required("defaultTextColorAsset", _defaultTextColorAsset);
    fields.Required("natColorAsset", _natColorAsset);
    fields.Required("nameShadowColorAsset", _nameShadowColorAsset);
    fields.Required("nameTextColorAsset", _nameTextColorAsset);
    fields.Optional("waitForCharacterBasedAlphabets", _waitForCharacterBasedAlphabets);
    fields.Optional("waitForNormalCharacters", _waitForNormalCharacters);
    fields.Method("ShowEndDialogButton", this, &MainDialogTextBox::ShowEndDialogButton);
}

void MainDialogTextBox::OnCreate() {
    DialogBox::OnCreate();
    _crossButton->Clicked.Register(this, [this] { Reply(Closed); });
    _skipButton->Clicked.Register(_typewriter.Get(), &Engine::Typewriter::SkipTypewriter);
}

void MainDialogTextBox::ShowNotification(const Notifications::Record& record) {
    _notificationDto = record;
    _crossButton->Owner().SetActive(false);
    std::string text;
    // A question passes this cast too, since its record derives from the plain line's, and it
    // reports false for the close button.
    if (const auto* line = dynamic_cast<const Events::DialogNotificationDto*>(record.get())) {
        text = Services::Localization::LocalizationUtility::GetValue(line->LocalizationKey());
        AttachTo(line->Person().Entity());
        _canShowButton = line->ShowCloseButton();
    }
    // Drops what is left of the previous line before the new one is typed.
    _typewriter->ResetState();
    DialogBox::ShowNotification(record);
    Notifications::TypeText(*_typewriter, text, _waitForNormalCharacters, _waitForCharacterBasedAlphabets);
    PlaceArrow();
}

void MainDialogTextBox::ShowEndDialogButton() {
    _crossButton->Owner().SetActive(_canShowButton);
}

// Measures the parent of the text object, not the text itself.
Engine::Rect MainDialogTextBox::WorldRect() const {
    return Engine::RectTransform::Of(*_mainText->Owner().Parent()).WorldRect();
}

// A null passenger stands for the driver: the record's owner is a placeholder, or a passenger who
// has been destroyed. The driver gets the default colours and no sideways push.
void MainDialogTextBox::AttachTo(People::TraitableEntity* passenger) {
    ShowNameOf(passenger);
    ColorName(passenger && passenger->GetLocalizationKey() == NatsName);
    _target = passenger ? Engine::Ref(passenger->Owner()) : _driverTransformLocator->DriverTransform();
    _follow3DObject->SetTarget(_target);
    // Centres the box on the new target first, because PushInwards judges the box by where it
    // stands. Without this step it would measure the place and offset left over from the previous
    // line.
    Follow(0);
    if (passenger) Follow(PushInwards());
    _newFocusedPositionEvent->Fire(passenger ? passenger->ScorePosition() : _target->Position());
}

// Sets the colours in both cases, so that a special colour does not linger when the next speaker
// has another name.
void MainDialogTextBox::ColorName(bool isNat) {
    _nameShadowColorAsset->SwitchColorAsset(isNat ? _natColorAsset : _defaultShadColorAsset);
    _nameTextColorAsset->SwitchColorAsset(isNat ? _natColorAsset : _defaultTextColorAsset);
}

// Moves the box at once instead of leaving it to a later update, as AttachTo measures the new
// position straight away.
void MainDialogTextBox::Follow(float offsetX) {
    _follow3DObject->SetOffsetX(offsetX);
    Owner().SetPosition(_follow3DObject->GetTargetPosition());
}

float MainDialogTextBox::PushInwards() const {
    const float pixels = _uiCamera->Camera()->WorldToScreenPoint(Owner().Position()).x;
    const float across = pixels / static_cast<float>(Engine::Screen::Width());
    if (across < _screenSafeZone) return _offsetX;
    return across > 1 - _screenSafeZone ? -_offsetX : 0;
}

void MainDialogTextBox::PlaceArrow() {
    // Late updates can come before the first line has set a target.
    if (!_target) return;
    const float x = _worldSpaceToUICamera->GetUICameraPosition(_target->Position()).x;
    for (const auto& arrow : {_arrowObject, _arrowObjectShadow}) {
        // Only x is written back, so that rounding at a tiny scale cannot make the arrow creep up or down.
        Engine::SceneObject& object = arrow->Owner();
        const float y = object.LocalPosition().y;
        object.SetPosition({x, object.Position().y});
        object.SetLocalPosition({object.LocalPosition().x, y});
    }
}

}  // namespace Dialog
