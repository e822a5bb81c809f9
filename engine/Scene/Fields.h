#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/Scene/Reader.h"

namespace Engine {

/// Receives the list that a type's `Describe` gives: to fill the fields from content, or to find one by name.
/// `Reader.h` says how each kind of field is written. The target of a `Ref` field must be a complete type here.
class Fields {
public:
    template <class T>
    void Required(std::string_view name, T& field) {
        Visit({name, &field, typeid(T), &ReadInto<T>, true});
    }

    /// Keeps the value it has when content does not name it.
    template <class T>
    void Optional(std::string_view name, T& field) {
        Visit({name, &field, typeid(T), &ReadInto<T>, false});
    }

    /// A method without parameters that content may call, from a button or an animation.
    template <class T, class Function>
    void Method(std::string_view name, T* object, Function method) {
        if (std::function<void()>* wanted = Wants(name)) *wanted = [object, method] { std::invoke(method, object); };
    }

protected:
    struct Field {
        std::string_view name;
        void* address;
        const std::type_info& type;
        void (*read)(Reader& reader, const Node& node, void* address);
        bool required;
    };

    ~Fields() = default;
    virtual void Visit(const Field& /*field*/) {}
    /// Where to put the method of this name, if it is the one looked for.
    virtual std::function<void()>* Wants(std::string_view /*method*/) { return nullptr; }

private:
    template <class T>
    static void ReadInto(Reader& reader, const Node& node, void* address) {
        reader.Read(node, *static_cast<T*>(address));
    }
};

/// A described method of one of the object's components, bound to it; empty when none has it.
/// Calling it after that component's destruction does nothing.
std::function<void()> FindMethod(const SceneObject& object, std::string_view name);

void* FindField(Describable& target, std::string_view name, const std::type_info& type);

/// The described field of this name and type, or none.
template <class T>
T* FindField(Describable& target, std::string_view name) {
    return static_cast<T*>(FindField(target, name, typeid(T)));
}

}  // namespace Engine
