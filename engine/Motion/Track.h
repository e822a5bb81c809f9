#pragma once

#include <variant>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Core/Object.h"
#include "engine/Motion/Ease.h"

namespace Engine {

class Node;
class Reader;
class Sprite;

/// Whatever can be keyed. A single number is kept as a vector of two equal ones.
using KeyValue = std::variant<Vector2, Color, bool, Ref<Sprite>>;

/// The course of one property through one state. Numbers and colours blend from key to key; the rest jump.
class Track {
public:
    /// One value, or a map from seconds to values.
    void Read(const Node& node, Reader& reader);

    float Length() const { return _keys.back().time; }
    const KeyValue& FirstValue() const { return _keys.front().value; }
    /// `before` is what the property was when the state began; a first key later than 0 is approached from it.
    KeyValue At(float time, Ease ease, const KeyValue& before) const;

private:
    struct Key {
        float time = 0;
        KeyValue value;
    };

    std::vector<Key> _keys;
};

}  // namespace Engine
