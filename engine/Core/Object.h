#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

/// Names one lifetime of one object. Slots are reused; generations are not.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && Generations[slot] == generation; }
    bool operator==(const Identity&) const = default;

    /// The generation living in each slot; kept by `Object`.
    static const std::uint32_t* Generations;
};

/// Anything that a `Ref` can point at or that can listen to a `Signal`.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Identity GetIdentity() const { return _identity; }
    /// A number that no other object has had.
    int InstanceId() const { return static_cast<int>(_identity.generation); }

private:
    Identity _identity;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle that reads as none once its target is destroyed. Reaching through an empty one throws.
/// `T` may be incomplete wherever the handle is only stored, copied or compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _identity(target ? target->GetIdentity() : Identity{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_identity.IsAlive()) ThrowEmptyRef();
        return *_target;
    }
    explicit operator bool() const { return _identity.IsAlive(); }

    /// The target as a more derived class, or none.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _target = nullptr;
    Identity _identity;
};

}  // namespace Engine
