#include "game/Dialog/DialogBox.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/UIText.h"
#include "game/People/DriverTransformLocator.h"
#include "game/People/TraitableEntity.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Utils/ScaleDownOutro.h"

namespace Dialog {

using Services::Localization::LocalizationUtility;

void DialogBox::Describe(Engine::Fields& fields) {
    fields.Required("nameText", _nameText);
    fields.Required("dialogClosed", _dialogClosed);
    fields.Required("scaleDownOutro", _scaleDownOutro);
    fields.Required("driverTransformLocator", _driverTransformLocator);
}

void DialogBox::OnCreate() {
    _scaleDownOutro->AnimationEnded.Register(this, [this] { Notification::HideNotification(); });
}

void DialogBox::ShowNotification(const Notifications::Record& record) {
    _eventSent = false;
    // The pool may hand a box out again while it is still shrinking; this ends the outro and pops it up anew.
    Notification::HideNotification();
    Notification::ShowNotification(record);
}

void DialogBox::HideNotification() {
    // A click on a box that is on its way out must not close the line after it.
    _eventSent = true;
    _scaleDownOutro->ScaleDownAnimation();
}

bool DialogBox::IsAwaitingReply() const {
    return Owner().IsActive() && !_eventSent;
}

void DialogBox::ShowNameOf(const People::TraitableEntity* passenger) {
    _nameText->SetText(passenger ? passenger->GetName()
                                 : Engine::PooledString(LocalizationUtility::ViewValue(DriverStats::Name)));
}

void DialogBox::Reply(int option) {
    if (!std::exchange(_eventSent, true)) _dialogClosed->Fire(option);
}

}  // namespace Dialog
