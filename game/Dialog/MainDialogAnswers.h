/*
 * Both button handlers end in the same Reply call and differ only in the option number they hand
 * it, 0 for the first button and 1 for the second.
 */
#pragma once

#include "game/Dialog/DialogBox.h"

namespace Engine {
class Button;
}

namespace Dialog {

/// Offers the two answers to a question.
class MainDialogAnswers final : public DialogBox {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowNotification(const Notifications::Record& record) override;

protected:
    void OnStart() override;

private:
    void FirstButtonPressed() { Reply(0); }
    void SecondButtonPressed() { Reply(1); }

    Engine::Ref<Engine::Button> _firstButton;
    Engine::Ref<Engine::Button> _secondButton;
    Engine::Ref<Engine::UIText> _firstButtonText;
    Engine::Ref<Engine::UIText> _secondButtonText;
};

}  // namespace Dialog
