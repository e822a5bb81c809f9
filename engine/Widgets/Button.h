#pragma once

#include "engine/Core/Signal.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {

/// A control that is clicked, or confirmed while it has the focus.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;

    void OnPointerClick() override { OnSubmit(); }
    void OnSubmit() override;

    Signal<> Clicked;

protected:
    void OnCreate() override;

private:
    /// The cancel key presses it too, wherever the focus is.
    bool _answersCancel = false;
};

}  // namespace Engine
