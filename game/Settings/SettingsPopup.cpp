/*
 * Asks a question and runs one of two stored actions. The longest ShowPopup sets the text and
 * passes through the shorter ones, the last of which switches the object on. Both buttons and the
 * end of the countdown meet in Answer, which runs the chosen action and then hides the popup,
 * unless that action has asked something new.
 */
#include "game/Settings/SettingsPopup.h"

#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/UIText.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Utils/ScaleUpOnEnable.h"

namespace Settings {

void SettingsPopup::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("text", _text);
    fields.Required("timeText", _timeText);
    fields.Required("contentParent", _contentParent);
    fields.Required("confirmButton", _confirmButton);
    fields.Required("cancelButton", _cancelButton);
    fields.Required("scaleUpOnEnable", _scaleUpOnEnable);
    fields.Optional("time", _time);
    fields.Optional("extraSizeWithTime", _extraSizeWithTime);
    fields.Optional("defaultSize", _defaultSize);
}

void SettingsPopup::ShowPopup(std::string_view text, Action confirmAction, Action cancelAction, bool hasCountDown) {
    _text->SetText(Services::Localization::LocalizationUtility::GetValue(text));
    ShowPopup(std::move(confirmAction), std::move(cancelAction));
    _timeText->Owner().SetActive(hasCountDown);
    if (hasCountDown) StartRoutine(CountDown());
    // The width stays. With the default values the height is 372, or 372 + 83 = 455 with a
    // countdown.
    _contentParent->SetSizeDelta(
        {_contentParent->SizeDelta().x, _defaultSize + (hasCountDown ? _extraSizeWithTime : 0)});
}

// Replaces both stored actions, but leaves the text, the time display and the size as they were.
void SettingsPopup::ShowPopup(Action confirmAction, Action cancelAction) {
    _confirmAction = std::move(confirmAction);
    _cancelAction = std::move(cancelAction);
    ShowPopup();
}

void SettingsPopup::ShowPopup() {
    // Also tells a running Answer that its action has raised a new question.
    _isAsking = true;
    Owner().SetActive(true);
}

bool SettingsPopup::IsShown() const {
    return Owner().IsActiveInHierarchy();
}

void SettingsPopup::OnStart() {
    _confirmButton->Clicked.Register(this, &SettingsPopup::ConfirmPressed);
    _cancelButton->Clicked.Register(this, &SettingsPopup::CancelPressed);
    _scaleUpOnEnable->AnimationEnded.Register(this, &SettingsPopup::AnimationEnded);
}

Engine::Routine SettingsPopup::CountDown() {
    float elapsed = 0;
    while (elapsed < _time) {
        co_await Engine::EndOfFrame{};
        // Unscaled time keeps the countdown going while the game's time scale is zero.
        elapsed += Engine::Time::UnscaledDelta();
        // Rounded to the nearest second: of 10 seconds, 0.4 elapsed still shows 10 s, and 9.6
        // elapsed shows 0 s.
        _timeText->SetText(Engine::Format("{0} s", std::lround(_time - elapsed)));
    }
    CancelPressed();
}

void SettingsPopup::Answer(Action& action) {
    _isAsking = false;
    // The stored action is emptied before it runs, so it can store a new one through ShowPopup
    // without losing it, and a repeated answer does not run it twice. An empty action is skipped.
    if (const Action answer = std::exchange(action, nullptr)) answer();
    // An answer may raise the next question, which has to stay.
    if (!_isAsking) Owner().SetActive(false);
}

}  // namespace Settings
