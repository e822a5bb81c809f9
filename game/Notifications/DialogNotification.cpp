/*
 * Runs a speech bubble from its record to its end. Showing a record stores it, places the bubble
 * over the passenger, types the text and starts a timer. When the time is up the bubble shrinks,
 * and the end of that animation fires the stored record on the hide event, which leads the bus to
 * put the view away. An update can replace the text and restart the timer without placing the
 * bubble again.
 */
#include "game/Notifications/DialogNotification.h"

#include "engine/Scene/Fields.h"
#include "engine/Text/Typewriter.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/Notifications/Typing.h"
#include "game/People/TraitableEntity.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Utils/Follow3DObject.h"
#include "game/Utils/Locators.h"
#include "game/Utils/ScaleDownOutro.h"

namespace Notifications {
namespace {

/// A pointer moved aside stands this far along the way from the text's middle to its end.
constexpr float ArrowReach = 0.8F;

}  // namespace

using Events::ComplainNotificationDto;

void DialogNotification::Describe(Engine::Fields& fields) {
    fields.Required("text", _text);
    fields.Required("typewriter", _typewriter);
    fields.Required("hideNotification", _hideNotification);
    fields.Required("notificationTime", _notificationTime);
    fields.Required("follow3DObject", _follow3DObject);
    fields.Required("scaleDownOutro", _scaleDownOutro);
    fields.Required("worldSpaceToUICamera", _worldSpaceToUICamera);
    fields.Required("arrow", _arrow);
    fields.Required("arrowOutline", _arrowOutline);
    fields.Optional("upOffsetY", _upOffsetY);
    fields.Optional("downOffsetY", _downOffsetY);
    fields.Optional("normalOffsetY", _normalOffsetY);
    fields.Optional("waitForNormalCharacters", _waitForNormalCharacters);
    fields.Optional("waitForCharacterBasedAlphabets", _waitForCharacterBasedAlphabets);
}

void DialogNotification::OnCreate() {
    // An update to an active bubble does not replace the stored record. The older one still
    // serves, because the bus finds the view by kind and person, not by record.
    _scaleDownOutro->AnimationEnded.Register(this, [this] { _hideNotification->Fire(_notificationDto); });
}

void DialogNotification::ShowNotification(const Record& record) {
    _notificationDto = record;
    // Null for any other kind of record; the bubble then keeps its old place and types an empty
    // text.
    const auto* complaint = dynamic_cast<const ComplainNotificationDto*>(record.get());
    if (complaint && record->Person().Entity()) Place(*complaint, *record->Person().Entity());

    // Reset before the base call activates the object, so the typewriter starts afresh by the time
    // the view is switched on.
    _typewriter->ResetState();
    Notification::ShowNotification(record);
    Say(complaint ? complaint->LocalizedText() : "");
}

void DialogNotification::UpdateNotification(const Record& record) {
    const auto* complaint = dynamic_cast<const ComplainNotificationDto*>(record.get());
    // A complaint that does not ask to override leaves the current line and its timer running.
    if (complaint && complaint->OverrideNotification()) {
        Say(Services::Localization::LocalizationUtility::GetValue(complaint->LocalizedText()));
    }
    if (!Owner().IsActive()) ShowNotification(record);
}

void DialogNotification::Place(const ComplainNotificationDto& complaint, People::TraitableEntity& passenger) {
    if (complaint.IsMainSeat) Owner().SetAsLastSibling();

    const float arrowX = ArrowXFor(complaint);
    for (const auto& arrow : {_arrow, _arrowOutline}) arrow->SetAnchoredPosition({arrowX, arrow->AnchoredPosition().y});

    // The bubble moves the other way, so that its pointer stays over the passenger.
    const float offsetX = -arrowX * Owner().Parent()->Scale().x;
    // Sets the place at once, then gives the follower the same sideways offset, so that the bubble
    // keeps its shift while it follows the passenger.
    Owner().SetPosition(_worldSpaceToUICamera->GetUICameraPosition(passenger.ScorePosition()) +
                        Engine::Vector2{offsetX, 0});
    _follow3DObject->SetTarget(passenger.Owner());
    _follow3DObject->SetOffsetX(offsetX);
    _follow3DObject->SetOffsetY(OffsetYFor(complaint));
}

float DialogNotification::OffsetYFor(const ComplainNotificationDto& complaint) const {
    // Up wins if both directions are set.
    if (complaint.GoUp) return _upOffsetY;
    return complaint.GoDown ? _downOffsetY : _normalOffsetY;
}

float DialogNotification::ArrowXFor(const ComplainNotificationDto& complaint) const {
    if (!complaint.MoveLeft && !complaint.MoveRight) return 0;
    // Long text wraps, so the bubble grows no wider than this. With a limit of 200, a text of 300
    // gives a reach of 0.8 * 200 / 2 = 80, and one of 100 gives 40.
    const float wrapsAt = Engine::RectTransform::Of(_text->Owner()).MaxSize().x;
    const float reach = ArrowReach * std::min(_text->PreferredWidth(complaint.LocalizedText()), wrapsAt) / 2;
    // The sign is that of the pointer, not the bubble: to move the bubble left, the pointer goes
    // right. Left wins if both are set.
    return complaint.MoveLeft ? reach : -reach;
}

void DialogNotification::Say(std::string_view text) {
    // Drops the timer of the previous line, which would otherwise shrink the bubble too early. It
    // must come before StartRoutine, or it would stop the new timer as well.
    StopAllRoutines();
    TypeText(*_typewriter, text, _waitForNormalCharacters, _waitForCharacterBasedAlphabets);
    StartRoutine(HideAfterTime());
}

Engine::Routine DialogNotification::HideAfterTime() {
    co_await Engine::Seconds{_notificationTime};
    _scaleDownOutro->ScaleDownAnimation();
}

}  // namespace Notifications
