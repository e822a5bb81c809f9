/*
 * Shows a question's two answers in a box beside whoever replies. Showing a record fills in the
 * name, the place and the button texts, then hands over to DialogBox, which resets the reply state
 * and brings the box into view.
 */
#include "game/Dialog/MainDialogAnswers.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/UIText.h"
#include "game/People/DriverTransformLocator.h"
#include "game/People/TraitableEntity.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Dialog {

using Services::Localization::LocalizationUtility;

void MainDialogAnswers::Describe(Engine::Fields& fields) {
    DialogBox::Describe(fields);
    fields.Required("firstButton", _firstButton);
    fields.Required("secondButton", _secondButton);
    fields.Required("firstButtonText", _firstButtonText);
    fields.Required("secondButtonText", _secondButtonText);
}

void MainDialogAnswers::OnStart() {
    _firstButton->Clicked.Register(this, &MainDialogAnswers::FirstButtonPressed);
    _secondButton->Clicked.Register(this, &MainDialogAnswers::SecondButtonPressed);
}

void MainDialogAnswers::ShowNotification(const Notifications::Record& record) {
    // A record of another kind leaves the name, place and texts as they were, but is still passed
    // to the base class.
    if (const auto* question = dynamic_cast<const Events::DialogNotificationWithOptionsDto*>(record.get())) {
        const People::TraitableEntity* passenger = question->Person().Entity();
        ShowNameOf(passenger);
        // No passenger means that the driver replies, as in ShowNameOf.
        Owner().SetPosition(passenger ? passenger->ScorePosition() : _driverTransformLocator->UpPosition());
        // The question needs at least two options, since at() throws on a missing one. A third
        // would not be shown.
        _firstButtonText->SetText(LocalizationUtility::GetValue(question->LocalizationOptions().at(0)));
        _secondButtonText->SetText(LocalizationUtility::GetValue(question->LocalizationOptions().at(1)));
    }
    // Comes last, so that the box appears with its new contents already in place.
    DialogBox::ShowNotification(record);
}

}  // namespace Dialog
