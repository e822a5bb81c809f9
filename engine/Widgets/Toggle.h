#pragma once

#include "engine/Core/Signal.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {

/// A control that is either on or off, with an object to show for each.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick() override { OnSubmit(); }
    void OnSubmit() override;

    Signal<bool> ValueChanged;

protected:
    void OnCreate() override { SetIsOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    Ref<SceneObject> _onMark;
    Ref<SceneObject> _offMark;
};

}  // namespace Engine
