#pragma once

#include "engine/Core/Pool.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Owns every scene object and runs the hooks of their components; reached as `Global<World>()`.
class World {
public:
    /// A new, active, empty object.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Makes the object a top-level one that scene changes leave alone.
    static void KeepAcrossScenes(SceneObject& object);

    std::span<const std::unique_ptr<SceneObject>> Roots() const { return _roots; }

    /// Every `T` in the world, active or not. It walks the whole world: not for use in each frame.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            root->ForEachComponent<T>([&found](T& component) { found.push_back(&component); });
        }
        return found;
    }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestructions();

    /// Destroys at once everything but the objects kept across scenes.
    void UnloadScene();
    void UnloadEverything();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void RunEach(bool Component::* wanted, void (Component::*hook)());
    void DestroyDoomedComponents();
    void DestroyDoomedObjects();
    static void Retire(std::span<Component* const> components);

    SceneObject::List _roots;
    PooledVector<Ref<Component>> _toStart;
    PooledVector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Component*> _affected;  ///< Scratch for activation, kept so that showing an object allocates nothing.
};

}  // namespace Engine
