#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Core/Callback.h"
#include "engine/Core/Object.h"

namespace Engine {

/// Calls its listeners in registration order, over the list as it stood when the firing began.
/// Every listener belongs to an object, and is dropped when that object is destroyed.
template <class... Args>
class Signal {
public:
    /// The method takes either the signal's arguments or none.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Register(T* owner, Method method) {
        Add(*owner, KeyOf(method), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Register(const Object* owner, Callback<Args...> callback) { Add(*owner, {}, std::move(callback)); }

    /// Removes the latest registration of this object's method, if there is one.
    template <class Method>
    void UnRegister(const Object* owner, Method method) {
        Listeners& listeners = Edit();
        for (auto listener = listeners.end(); listener != listeners.begin();) {
            --listener;
            if (listener->owner != owner->GetIdentity() || listener->method != KeyOf(method)) continue;
            listeners.erase(listener);
            return;
        }
    }

    /// Removes everything that this object registered.
    void UnRegister(const Object* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.owner == owner->GetIdentity(); });
    }

    void Fire(Args... args) const {
        // Holding the list keeps it alive even if a listener replaces it or destroys the signal.
        const std::shared_ptr<const Listeners> listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.owner.IsAlive()) listener.callback(args...);
        }
    }

private:
    using MethodKey = std::array<unsigned char, sizeof(void (Object::*)())>;

    struct Listener {
        Identity owner;
        MethodKey method;
        Callback<Args...> callback;
    };
    using Listeners = PooledVector<Listener>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    void Add(const Object& owner, MethodKey method, Callback<Args...> callback) {
        Listeners& listeners = Edit();
        if (listeners.size() == listeners.capacity())
            std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        listeners.push_back({owner.GetIdentity(), method, std::move(callback)});
    }

    /// The list to change. A firing that is under way keeps the old one.
    Listeners& Edit() {
        if (_listeners.use_count() != 1)
            _listeners =
                std::allocate_shared<Listeners>(PoolAllocator<Listeners>(), _listeners ? *_listeners : Listeners());
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
};

extern template class Signal<>;

}  // namespace Engine
