#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layer.h"

namespace Engine {

/// A named place in the world that owns its components and its children. Made by `World::Create` or a template.
class SceneObject final : public Object {
public:
    const std::string& Name() const { return _name; }
    /// The names from the topmost ancestor down, for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// A new object starts on its parent's layer.
    LayerMask Layer() const { return _layer; }
    void SetLayer(LayerMask layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Destroys the object, with all it owns, at the end of the frame.
    void Destroy();
    /// Whether it will be destroyed at the end of this frame.
    bool IsDoomed() const;

    SceneObject* Parent() const { return _parent; }
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    /// Becomes the last child of `parent`, or a top-level object, keeping its world position, rotation and scale.
    void SetParent(SceneObject* parent);
    void SetAsLastSibling();
    /// The descendant at a path of names such as "Body/Head", or none.
    SceneObject* Find(std::string_view path) const;

    Vector2 LocalPosition() const { return _localPosition; }
    /// Degrees, anticlockwise.
    float LocalRotation() const { return _localRotation; }
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector2 scale);

    Vector2 Position() const { return LocalToWorld().origin; }
    /// The local rotations of the object and its ancestors, added up.
    float Rotation() const;
    /// The local scales of the object and its ancestors, multiplied.
    Vector2 Scale() const;
    /// The object's x axis as its rotation turns it; mirroring by scale does not count.
    Vector2 Right() const { return Transform::From({}, Rotation(), {1, 1}).right; }
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    const Transform& LocalToWorld() const {
        if (_moved) UpdateLocalToWorld();
        return _localToWorld;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// On an active object the component is created and enabled at once.
    Component& AddComponent(std::unique_ptr<Component> component, std::string label = {});
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(Component::Make<T>()));
    }

    /// The first component that is a `T` (a class or an interface), or none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Visits each `T` of this object and its descendants, active or not, parents first.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
        for (const auto& child : _children) child->ForEachComponent<T>(visit);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        ForEachComponent<T>([&found](T& component) { found.push_back(&component); });
        return found;
    }

private:
    friend class World;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(std::string name, SceneObject* parent);

    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MarkMoved();
    void UpdateLocalToWorld() const;
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    mutable Transform _localToWorld;
    mutable bool _moved = true;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    bool _persistent = false;
    LayerMask _layer = LayerMask::Default();
    Vector2 _localPosition;
    float _localRotation = 0;
    Vector2 _localScale{1, 1};
    SceneObject* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag = "Untagged";
};

}  // namespace Engine
