#pragma once

#include <vector>

#include "engine/Core/Pool.h"
#include "engine/Data/Template.h"

namespace Utils {

/// Keeps idle copies of a template, so that what is shown often is not built each time. `T` is the component on the
/// template's top object.
template <class T>
class ComponentPool {
public:
    ComponentPool(int size, Engine::Ref<Engine::Template> prefab, Engine::Ref<Engine::SceneObject> parent,
                  float defaultRotation = 0)
        : _prefab(prefab), _parent(parent), _defaultRotation(defaultRotation) {
        for (int i = 0; i < size; ++i) _pool.emplace_back(CreateNewInstance());
    }

    /// The instance that has been idle longest, or a new one. The caller activates it.
    T& GetComponent() {
        if (_pool.empty()) return CreateNewInstance();
        T& instance = *_pool.front();
        _pool.erase(_pool.begin());
        return instance;
    }

    /// An inactive copy at the world's origin, not queued.
    T& CreateNewInstance() const {
        Engine::SceneObject& copy = _prefab->Instantiate(Engine::Vector2{}, _parent.Get());
        copy.SetRotation(_defaultRotation);
        copy.SetActive(false);
        return *Engine::Ref<T>(copy.GetComponent<T>());
    }

    /// The caller deactivates it first.
    void ReturnMono(Engine::Ref<T> mono) { _pool.push_back(mono); }

    void ReturnMonos(const std::vector<Engine::Ref<T>>& monos) {
        _pool.insert(_pool.end(), monos.begin(), monos.end());
    }

private:
    Engine::PooledVector<Engine::Ref<T>> _pool;
    Engine::Ref<Engine::Template> _prefab;
    Engine::Ref<Engine::SceneObject> _parent;
    float _defaultRotation;
};

}  // namespace Utils
