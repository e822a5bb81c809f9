/*
 * Reads the keys of one property and works out its value at a given time. Read checks for what At
 * relies on: at least one key, rising times and a single kind of value. At then looks for the keys
 * on either side of the time and leaves the mixing to Blend.
 */
#include "engine/Motion/Track.h"

#include <cctype>

#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Reader.h"

namespace Engine {
namespace {

template <class T>
T ReadAs(const Node& node, Reader& reader) {
    T value{};
    reader.Read(node, value);
    return value;
}

/// The property is not known until an animator binds it, so a value is taken for what it looks like.
KeyValue ReadValue(const Node& node, Reader& reader) {
    if (node.IsNull()) return Ref<Sprite>();
    if (!node.IsScalar()) return node.AsVector2();
    const std::string& text = node.Text();
    if (text == "true" || text == "false") return node.AsBool();
    if (text.starts_with('#')) return ReadAs<Color>(node, reader);
    if (std::isalpha(static_cast<unsigned char>(text[0])) != 0) return ReadAs<Ref<Sprite>>(node, reader);
    return node.AsVector2();
}

// Both values must be of the same kind, since std::get throws on any other. An easing may
// overshoot, which a vector follows but a colour must not, hence the clamp. Flags and sprites hold
// the old value until the next key's time.
KeyValue Blend(const KeyValue& from, const KeyValue& to, float t) {
    if (const auto* vector = std::get_if<Vector2>(&from)) return Lerp(*vector, std::get<Vector2>(to), t);
    if (const auto* color = std::get_if<Color>(&from)) return Lerp(*color, std::get<Color>(to), Clamp01(t));
    return from;
}

}  // namespace

void Track::Read(const Node& node, Reader& reader) {
    if (!node.IsMap()) {
        _keys = {{0, ReadValue(node, reader)}};
        return;
    }
    for (const auto& [time, value] : node.Entries()) {
        const Key key{Node(time).At(value.GetPlace()).AsFloat(), ReadValue(value, reader)};
        // Emptiness is tested first because Length() reads the last key.
        if (key.time < 0 || (!_keys.empty() && key.time <= Length()))
            value.Fail("the times must rise, from 0 or later");
        if (!_keys.empty() && key.value.index() != FirstValue().index()) value.Fail("the keys are of different kinds");
        _keys.push_back(key);
    }
    if (_keys.empty()) node.Fail("expected at least one key");
}

KeyValue Track::At(float time, Ease ease, const KeyValue& before) const {
    float fromTime = 0;
    const KeyValue* from = &before;
    // Stops at the first key still ahead. With keys at 0 and 2, a time of 0.5 gives the fraction
    // 0.25. From the last key's time on, its value holds.
    for (const Key& key : _keys) {
        if (time < key.time) return Blend(*from, key.value, Evaluate(ease, (time - fromTime) / (key.time - fromTime)));
        fromTime = key.time;
        from = &key.value;
    }
    return *from;
}

}  // namespace Engine
