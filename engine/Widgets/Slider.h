#pragma once

#include "engine/Core/Signal.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {

/// A value chosen by dragging a handle along its parent, or by stepping while the slider has the focus.
class Slider : public Selectable, public DragListener {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    /// Held to the range; announced only when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown() override;
    void OnDrag(Vector2 from, Vector2 to) override;
    void OnMove(Vector2 direction) override;

    Signal<float> ValueChanged;

protected:
    void OnCreate() override { SetValueWithoutNotify(_value); }

private:
    Axis GetAxis() const { return _vertical ? Axis::Y : Axis::X; }
    void SlideTo(Vector2 worldPoint);
    void Show();

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    int _steps = 20;
    bool _vertical = false;
    Ref<RectTransform> _handle;
    Ref<RectTransform> _fill;

    /// From the pointer to the handle, when the handle itself was grabbed.
    Vector2 _grip;
};

}  // namespace Engine
