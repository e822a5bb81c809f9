#pragma once

#include <functional>
#include <variant>

#include "engine/Motion/AnimatorController.h"

namespace Engine {

class Component;
class SceneObject;

/// Ties a name such as "Body/Head:rotation" or "Lamp:SpriteRenderer.color" to the value it means on one object.
class AnimatedProperty {
public:
    /// Throws a `ContentError` when `root` has no such property, or one of another kind.
    AnimatedProperty(SceneObject& root, const AnimatorController::Property& property);

    /// Remembers the present value as the one that a new state starts from.
    void BeginTrack();
    void Follow(const Track& track, float time, Ease ease);
    /// Back to the value it had before it was first animated, if it has been animated since.
    void Restore();

private:
    enum class Own { Position, X, Y, Rotation, Scale, Active };
    using Address = std::variant<Own, float*, int*, Vector2*, Color*, bool*, Ref<Sprite>*>;

    static Own FindOwn(const Node& name, std::string_view field);
    static Address FindDescribed(Component& component, const Node& name, std::string_view field);
    KeyValue Get() const;
    KeyValue GetOwn(Own own) const;
    void Set(const KeyValue& value);
    void SetOwn(Own own, const KeyValue& value);

    SceneObject* _object = nullptr;
    Identity _holder;  ///< The object or the component, whichever has the value.
    Address _address;
    KeyValue _authored;
    KeyValue _before;
    bool _isAnimated = false;
};

/// The method that an animation event such as "Child.Method" or "ComponentType.Method" means on `root`.
std::function<void()> BindEvent(const SceneObject& root, const Node& call);

}  // namespace Engine
