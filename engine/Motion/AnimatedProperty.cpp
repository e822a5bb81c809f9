/*
 * Resolves a written property name once, in the constructor, to a typed address on an object or
 * component, and afterwards reads and writes through that address. Values travel as `KeyValue`,
 * where a plain number rides in the x of a vector. `BeginTrack` comes before a state's first
 * `Follow`, which hands the remembered value to the track, and `Restore` puts back the value found
 * at construction. `BindEvent` resolves the names of event methods along similar lines.
 */
#include "engine/Motion/AnimatedProperty.h"

#include "engine/Core/Format.h"
#include "engine/Core/TypeName.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

/// What stands before and after the last `separator`; without one, everything stands after.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.rfind(separator);
    if (at == std::string_view::npos) return {{}, text};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// By "Type" or "Type#label".
Component* FindComponent(const SceneObject& object, std::string_view name) {
    // The first match wins, so a bare "Type" takes the first component of that type, whatever its
    // label. The dynamic type is compared, so a base class's name finds nothing.
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        const std::string type(TypeName(typeid(candidate)));
        if (name == type || name == type + "#" + candidate.Label()) return component.get();
    }
    return nullptr;
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, const AnimatorController::Property& property) {
    const Node& name = property.name;
    // "Lamp:SpriteRenderer.color" gives the path "Lamp", the type "SpriteRenderer" and the field
    // "color". "Body/Head:rotation" leaves the type empty, which means a property of the object
    // itself.
    const auto [path, member] = Split(name.Text(), ':');
    const auto [type, field] = Split(member, '.');
    _object = path.empty() ? &root : root.Find(path);
    if (!_object) name.Fail(Format("'{0}' has no descendant '{1}'", root.Path(), path));

    if (type.empty()) {
        _holder = _object->GetIdentity();
        _address = FindOwn(name, field);
    } else {
        Component* component = FindComponent(*_object, type);
        if (!component) name.Fail(Format("'{0}' has no {1}", _object->Path(), type));
        _holder = component->GetIdentity();
        _address = FindDescribed(*component, name, field);
    }
    // Both start out equal, so that `Follow` has a starting value even before the first
    // `BeginTrack`.
    _authored = _before = Get();
    // `Set` takes values out with `std::get`, which throws on another kind, so a mismatch is
    // reported here with its name. Numbers count as vectors, as `Get` returns both as `Vector2`.
    if (_authored.index() != property.example.index()) name.Fail(Format("wrong kind of value for '{0}'", name.Text()));
}

AnimatedProperty::Own AnimatedProperty::FindOwn(const Node& name, std::string_view field) {
    // The order must match `Own`, since the index found is cast to it: "rotation" is at 3, and so
    // is `Own::Rotation`.
    constexpr std::array Names{"position", "x", "y", "rotation", "scale", "active"};
    const auto* found = std::ranges::find(Names, field);
    if (found == Names.end()) name.Fail(Format("'{0}' is neither Type.field nor one of: {1}", field, Join(Names)));
    return static_cast<Own>(found - Names.begin());
}

AnimatedProperty::Address AnimatedProperty::FindDescribed(Component& component, const Node& name,
                                                          std::string_view field) {
    // The first type that fits decides which alternative the address holds, and with it how `Get`
    // and `Set` convert. The pointer leads into the component, so it is good only while `_holder`
    // is alive.
    if (auto* number = FindField<float>(component, field)) return number;
    if (auto* whole = FindField<int>(component, field)) return whole;
    if (auto* vector = FindField<Vector2>(component, field)) return vector;
    if (auto* color = FindField<Color>(component, field)) return color;
    if (auto* flag = FindField<bool>(component, field); flag != nullptr) return flag;
    if (auto* sprite = FindField<Ref<Sprite>>(component, field)) return sprite;
    name.Fail(Format("'{0}' is no number, vector, colour, flag or sprite", name.Text()));
}

void AnimatedProperty::BeginTrack() {
    // Reading through the address of a dead holder would touch freed memory, so the old value
    // stays.
    if (_holder.IsAlive()) _before = Get();
}

void AnimatedProperty::Follow(const Track& track, float time, Ease ease) {
    _isAnimated = true;
    Set(track.At(time, ease, _before));
}

void AnimatedProperty::Restore() {
    // Clearing the flag makes a second call do nothing, so a value that other code has set since
    // is not overwritten.
    if (std::exchange(_isAnimated, false)) Set(_authored);
}

KeyValue AnimatedProperty::Get() const {
    const auto get = [this]<class T>(T address) -> KeyValue {
        if constexpr (std::is_same_v<T, Own>) {
            return GetOwn(address);
        } else if constexpr (std::is_same_v<T, float*> || std::is_same_v<T, int*>) {
            // A number fills both coordinates, 3 becoming (3, 3), but `Set` reads back only x.
            return Vector2{1, 1} * static_cast<float>(*address);
        } else {
            return *address;
        }
    };
    return std::visit(get, _address);
}

KeyValue AnimatedProperty::GetOwn(Own own) const {
    switch (own) {
        case Own::Position:
            return _object->LocalPosition();
        case Own::X:
            return Vector2{_object->LocalPosition().x, 0};
        case Own::Y:
            // The y coordinate travels in the vector's x, as any single number does: a position of
            // (4, 7) gives (7, 0), and `SetOwn` takes the 7 from x again.
            return Vector2{_object->LocalPosition().y, 0};
        case Own::Rotation:
            return Vector2{_object->LocalRotation(), 0};
        case Own::Scale:
            return _object->LocalScale();
        case Own::Active:
            break;
    }
    return _object->IsActive();
}

void AnimatedProperty::Set(const KeyValue& value) {
    // The alternative held by the address picks the branch at compile time. Whole numbers are
    // rounded on writing, so a track may pass through fractions.
    const auto set = [this, &value]<class T>(T address) {
        if constexpr (std::is_same_v<T, Own>) {
            SetOwn(address, value);
        } else if constexpr (std::is_same_v<T, float*>) {
            *address = std::get<Vector2>(value).x;
        } else if constexpr (std::is_same_v<T, int*>) {
            *address = RoundToInt(std::get<Vector2>(value).x);
        } else {
            *address = std::get<std::remove_pointer_t<T>>(value);
        }
    };
    // The object or component may have been destroyed since it was bound; writing to it then does
    // nothing.
    if (_holder.IsAlive()) std::visit(set, _address);
}

void AnimatedProperty::SetOwn(Own own, const KeyValue& value) {
    // Read only on demand, because for `Active` the value is a bool and this `std::get` would
    // throw.
    const auto vector = [&value] { return std::get<Vector2>(value); };
    switch (own) {
        case Own::Position:
            return _object->SetLocalPosition(vector());
        case Own::X:
            // The other coordinate is taken as it is now, so x and y can be animated apart.
            return _object->SetLocalPosition({vector().x, _object->LocalPosition().y});
        case Own::Y:
            return _object->SetLocalPosition({_object->LocalPosition().x, vector().x});
        case Own::Rotation:
            return _object->SetLocalRotation(vector().x);
        case Own::Scale:
            return _object->SetLocalScale(vector());
        case Own::Active:
            break;
    }
    // `Follow` writes at every pose, so `SetActive` is kept for real changes.
    if (_object->IsActive() != std::get<bool>(value)) _object->SetActive(std::get<bool>(value));
}

std::function<void()> BindEvent(const SceneObject& root, const Node& call) {
    const auto [holder, name] = Split(call.Text(), '.');
    // For "Hand.Wave", a component Hand on `root` goes before a descendant Hand. A component, or a
    // call without a dot, means that the method is sought on `root` itself.
    const SceneObject* object = holder.empty() || FindComponent(root, holder) ? &root : root.Find(holder);
    if (!object) call.Fail(Format("'{0}' has no component or descendant '{1}'", root.Path(), holder));
    std::function<void()> method = FindMethod(*object, name);
    if (!method) call.Fail(Format("nothing on '{0}' has the method '{1}'", object->Path(), name));
    return method;
}

}  // namespace Engine
