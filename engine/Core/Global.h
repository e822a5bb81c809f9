#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

/// Everything of which a running application has exactly one: devices, services and class-wide state.
/// Entries are destroyed newest first, so the next application in the same process starts clean.
class Globals {
public:
    Globals();
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    static Globals& Current() {
        if (!_current) ThrowMissing("application");
        return *_current;
    }

    /// Hands over the `T` that `Global<T>()` will answer; this is how devices reach the application.
    template <class T>
    T& Provide(std::shared_ptr<T> value) {
        T& provided = *value;
        Store(IndexOf<T>(), std::move(value));
        return provided;
    }

    /// The `T` if it has been provided or used, else none.
    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < _byIndex.size() ? static_cast<T*>(_byIndex[index]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T).name());
        }
    }

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> value;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    [[noreturn]] static void ThrowMissing(const char* what);
    void Store(std::size_t index, std::shared_ptr<void> value);

    static Globals* _current;
    std::vector<void*> _byIndex;
    std::vector<Entry> _entries;
};

/// The running application's one `T`, default-constructed on first use unless it was provided.
template <class T>
T& Global() {
    return Globals::Current().Get<T>();
}

}  // namespace Engine
