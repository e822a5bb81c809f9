/*
 * Maps names to functions that build interactions and composites. A type must be registered before
 * anything that names it is read or enabled. Each lookup builds a new object that the caller owns,
 * so two actions never share an interaction's state.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Core/Node.h"
#include "engine/Input/InputComposite.h"
#include "engine/Input/InputInteraction.h"

namespace Engine {

/// The interactions and composites that an action can name; reached as `Global<InputRegistry>()`.
class InputRegistry {
public:
    // `T` must derive from `InputInteraction` and need no constructor arguments. Adding a name
    // again replaces the earlier type.
    template <class T>
    void AddInteraction(const std::string& name) {
        _interactions[name] = &Make<InputInteraction, T>;
    }

    template <class T>
    void AddComposite(const std::string& name) {
        _composites[name] = &Make<InputComposite, T>;
    }

    std::unique_ptr<InputInteraction> CreateInteraction(const Node& name) const { return Create(_interactions, name); }
    std::unique_ptr<InputComposite> CreateComposite(const Node& name) const { return Create(_composites, name); }

private:
    template <class Base>
    using Factories = std::map<std::string, std::unique_ptr<Base> (*)()>;

    // Returns the base pointer whatever `T` is, so that factories of different types fit in one
    // map.
    template <class Base, class T>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<T>();
    }

    template <class Base>
    static std::unique_ptr<Base> Create(const Factories<Base>& factories, const Node& name) {
        const auto factory = factories.find(name.Text());
        // `Fail` must not return, since the iterator is dereferenced next.
        if (factory == factories.end()) name.Fail("unknown interaction or composite '" + name.Text() + "'");
        return factory->second();
    }

    Factories<InputInteraction> _interactions;
    Factories<InputComposite> _composites;
};

}  // namespace Engine
