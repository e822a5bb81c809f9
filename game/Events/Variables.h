#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Events/Events.h"

namespace Events {

/// A shared flag that announces its changes.
class BoolVariable : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    bool Value() const { return _value; }
    Engine::Ref<BoolEvent> ValueChanged() const { return _valueChanged; }

    /// Announces only a real change.
    void SetValue(bool value);
    void Toggle() { SetValue(!_value); }
    /// Announces the default even if that is no change.
    void Reset();

private:
    void OnEnable() override { _value = _defaultValue; }

    bool _defaultValue = false;
    Engine::Ref<BoolEvent> _valueChanged;
    bool _value = false;
};

/// A shared number that announces every write. Its maximum is for readers to compare against; it never clamps.
template <class Number, class Event>
class NumberVariable : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Number Value() const { return _value; }
    Number MaxValue() const { return _maxValue; }
    Engine::Ref<Event> ChangedEvent() const { return _changedEvent; }

    void SetValue(Number value);
    void AddValue(Number amount);
    void SetMaxValue(Number maxValue) { _maxValue = maxValue; }
    void Reset() { SetValue(_defaultValue); }

private:
    void OnEnable() override { _value = _defaultValue; }

    Number _defaultValue = 0;
    Number _maxValue = 99;
    Engine::Ref<Event> _changedEvent;
    Number _value = 0;
};

extern template class NumberVariable<int, IntEvent>;
extern template class NumberVariable<float, FloatEvent>;

class IntVariable : public NumberVariable<int, IntEvent> {};
class FloatVariable : public NumberVariable<float, FloatEvent> {};

/// A shared text.
class StringVariable : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    void Reset() { _value = _defaultValue; }

private:
    void OnEnable() override { Reset(); }

    std::string _defaultValue;
    std::string _value;
};

/// A shared list of texts. Until `SetValue` it is the default list itself, so `Reset` does not undo edits to that.
class StringListVariable : public Engine::Asset {
public:
    using List = std::vector<std::string>;

    void Describe(Engine::Fields& fields) override;

    const List& Value() const { return *_value; }
    void SetValue(std::shared_ptr<List> list) { _value = std::move(list); }
    void Reset() { _value = _defaultValue; }

    void AddElement(std::string element) { _value->push_back(std::move(element)); }
    /// Removes the first equal element, if there is one.
    void RemoveElement(const std::string& element);
    bool Contains(const std::string& element) const;

private:
    std::shared_ptr<List> _defaultValue = std::make_shared<List>();
    std::shared_ptr<List> _value = _defaultValue;
};

}  // namespace Events
