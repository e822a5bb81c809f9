#pragma once

#include <functional>
#include <string_view>

#include "game/UI/LevelEnd/IShowPopup.h"
#include "game/UI/UIMenu.h"

namespace Engine {
class Button;
class RectTransform;
class UIText;
}  // namespace Engine
namespace UI::Animations {
class ScaleUpOnEnable;
}

namespace Settings {

/// A yes-or-no question, which may answer itself with no when a countdown runs out.
class SettingsPopup : public UI::UIMenu, public UI::LevelEnd::IShowPopup {
public:
    /// May be empty.
    using Action = std::function<void()>;

    void Describe(Engine::Fields& fields) override;

    /// `text` is a localization key.
    void ShowPopup(std::string_view text, Action confirmAction, Action cancelAction, bool hasCountDown);
    /// Asks the question it already holds.
    void ShowPopup(Action confirmAction, Action cancelAction);
    void ShowPopup() override;
    bool IsShown() const override;

    void ConfirmPressed() { Answer(_confirmAction); }
    void CancelPressed() { Answer(_cancelAction); }

protected:
    /// It counts as open only once it has grown to its size.
    void OnEnable() override {}
    void OnStart() override;

private:
    void AnimationEnded() { FireUIOpenedMenu(); }
    Engine::Routine CountDown();
    void Answer(Action& action);

    Engine::Ref<Engine::UIText> _text;
    Engine::Ref<Engine::UIText> _timeText;
    Engine::Ref<Engine::RectTransform> _contentParent;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::Ref<UI::Animations::ScaleUpOnEnable> _scaleUpOnEnable;
    float _time = 10;
    float _extraSizeWithTime = 83;
    float _defaultSize = 372;

    Action _confirmAction;
    Action _cancelAction;
    bool _isAsking = false;
};

}  // namespace Settings
