/*
 * Holds a count and its maximum, with a signal for changes made through SetValue.
 */
#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"

namespace Achievements {

/// A counter towards an achievement.
class AchievementStat : public Engine::Asset {
public:
    int Value() const { return _value; }
    int MaxValue() const { return _maxValue; }
    // The count is not clamped, so with the default maximum both 5 and 7 pass.
    bool IsAtMax() const { return _value >= _maxValue; }

    void SetValue(int value);
    void SetValueWithoutNotify(int value) { _value = value; }

    void Describe(Engine::Fields& fields) override;

    Engine::Signal<> Updated;

private:
    int _maxValue = 5;
    int _value = 0;
};

}  // namespace Achievements
