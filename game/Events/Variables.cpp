/*
 * Implements the shared variables that components read and write through assets. Flags and numbers
 * store the new value before they fire their event, so a listener that reads the variable back
 * sees the new value. The event is optional, and without one the write is silent. Texts and lists
 * announce nothing.
 */
#include "game/Events/Variables.h"

#include "engine/Scene/Fields.h"

namespace Events {
namespace {

float Sum(float a, float b) {
    return a + b;
}

/// Wraps around where a plain sum would overflow.
int Sum(int a, int b) {
    // Signed overflow would be undefined, so the sum is done unsigned: 2147483647 plus 1 gives
    // -2147483648.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

}  // namespace

void BoolVariable::Describe(Engine::Fields& fields) {
    fields.Optional("defaultValue", _defaultValue);
    fields.Optional("valueChanged", _valueChanged);
}

void BoolVariable::SetValue(bool value) {
    if (std::exchange(_value, value) != value && _valueChanged) _valueChanged->Fire(value);
}

void BoolVariable::Reset() {
    _value = _defaultValue;
    if (_valueChanged) _valueChanged->Fire(_value);
}

template <class Number, class Event>
void NumberVariable<Number, Event>::Describe(Engine::Fields& fields) {
    fields.Optional("defaultValue", _defaultValue);
    fields.Optional("maxValue", _maxValue);
    fields.Optional("changedEvent", _changedEvent);
}

template <class Number, class Event>
void NumberVariable<Number, Event>::SetValue(Number value) {
    _value = value;
    if (_changedEvent) _changedEvent->Fire(value);
}

template <class Number, class Event>
void NumberVariable<Number, Event>::AddValue(Number amount) {
    // The type of Number picks the matching Sum.
    SetValue(Sum(_value, amount));
}

// The member templates are defined in this file alone, so each number type used elsewhere must be
// instantiated here.
template class NumberVariable<int, IntEvent>;
template class NumberVariable<float, FloatEvent>;

void StringVariable::Describe(Engine::Fields& fields) {
    fields.Optional("defaultValue", _defaultValue);
}

void StringListVariable::Describe(Engine::Fields& fields) {
    // Fills the list that the current value also points to until SetValue replaces it, so the
    // loaded default shows up there without a copy.
    fields.Optional("defaultValue", *_defaultValue);
}

void StringListVariable::RemoveElement(const std::string& element) {
    if (const auto found = std::ranges::find(*_value, element); found != _value->end()) _value->erase(found);
}

bool StringListVariable::Contains(const std::string& element) const {
    return std::ranges::find(*_value, element) != _value->end();
}

}  // namespace Events
