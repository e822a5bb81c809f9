#pragma once

#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"

namespace Engine {
class RectTransform;
}

namespace UI {

/// Shows its object only while a dialog is open.
class EnableButtonOnDialogOpen final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Routine TakeFirstValue();
    void Enable(bool opened);

    Engine::Ref<Events::BoolEvent> _dialogOpenedChanged;
    Engine::Ref<Events::BoolVariable> _isDialogOpen;
};

/// Slides its element up or down out of a dialog's way, and back afterwards.
class MoveOnDialogOpen final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    void Move(bool opened);
    void DialogOpenComplete();

    Engine::Ref<Events::BoolEvent> _dialogOpenedChanged;
    float _position = 0;
    float _duration = 0.5F;
    bool _disableOnDialogOpen = false;

    float _originalPosition = 0;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Tween _slide;
};

}  // namespace UI
