#pragma once

#include <vector>

#include "game/Notifications/KeepOnScreen.h"

namespace Dialog {

class MainDialogTextBox;

/// For an answer box, which hangs below whoever replies. Where it would cover them or the question, it goes above.
class KeepClearOfLines final : public Notifications::KeepOnScreen {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    Engine::Rect Box() const;
    void RaiseTo(float bottom);

    // Both are in the canvas's units.
    float _gap = 30;
    /// From the top of the box at rest to the top of its speaker's head.
    float _speakerHeight = 0;

    std::vector<Engine::Ref<MainDialogTextBox>> _lines;
};

}  // namespace Dialog
