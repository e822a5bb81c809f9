/*
 * Keeps a value within its range and shows it by moving anchors of the handle and the fill. The
 * pointer and the keys are turned into a fraction of the track, then into a value for `SetValue`,
 * which fires the event only if the clamped value has changed.
 */
#include "engine/Widgets/Slider.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"

namespace Engine {
namespace {

Vector2 With(Vector2 vector, Axis axis, float value) {
    SetAlong(vector, axis, value);
    return vector;
}

}  // namespace

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("handle", _handle);
    fields.Optional("fill", _fill);
    fields.Optional("minValue", _minValue);
    fields.Optional("maxValue", _maxValue);
    fields.Optional("value", _value);
    fields.Optional("steps", _steps);
    fields.Optional("vertical", _vertical);
}

float Slider::NormalizedValue() const {
    // An empty range counts as 0 and avoids a division by zero.
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged.Fire(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::max(_minValue, std::min(value, _maxValue));
    Show();
}

void Slider::OnPointerDown() {
    Selectable::OnPointerDown();
    const Vector2 pointer = EventSystem::Current()->Pointer().WorldPosition();
    const bool onHandle = _handle->Contains(pointer);
    // Keeps the handle from jumping to the pointer: gripped at 104 with its origin at 100, it goes
    // to 146 when dragged to 150.
    _grip = onHandle ? _handle->Owner().Position() - pointer : Vector2{};
    if (!onHandle) SlideTo(pointer);
}

void Slider::OnDrag(Vector2 /*from*/, Vector2 to) {
    SlideTo(to + _grip);
}

void Slider::OnMove(Vector2 direction) {
    const float step = Along(direction, GetAxis());
    // A step across the slider, or on one that cannot be used, moves the focus instead.
    if (step == 0 || !IsInteractable()) return Selectable::OnMove(direction);
    const auto steps = static_cast<float>(std::max(1, _steps));
    // Snaps to the grid of steps: from 3.1 in 0 to 10 with 5 steps, one step up gives round(2.55)
    // = 3, so 6. `SetValue` clamps a step past the end.
    SetValue(Lerp(_minValue, _maxValue, std::round(NormalizedValue() * steps + step) / steps));
}

void Slider::SlideTo(Vector2 worldPoint) {
    const RectTransform& track = RectTransform::Of(*_handle->Owner().Parent());
    const float length = Along(track.Size(), GetAxis());
    if (!IsInteractable() || length <= 0) return;
    // On a track from -100 to 100, a point at 50 has travelled 150 of 200, or 0.75.
    const float travelled = Along(track.WorldToLocal(worldPoint) - track.LocalRect().min, GetAxis());
    SetValue(Lerp(_minValue, _maxValue, travelled / length));
}

void Slider::Show() {
    const Axis axis = GetAxis();
    const float fraction = NormalizedValue();
    _handle->SetAnchors(With(_handle->AnchorMin(), axis, fraction), With(_handle->AnchorMax(), axis, fraction));
    // Only the far anchor moves, so the fill grows from its minimum anchor.
    if (_fill) _fill->SetAnchorMax(With(_fill->AnchorMax(), axis, fraction));
}

}  // namespace Engine
