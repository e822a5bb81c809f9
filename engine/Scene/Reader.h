#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Node.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// A map whose keys content chooses, in the order written.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

/// Turns content into the values of fields. What a name refers to is left to the loader that derives from it.
class Reader {
public:
    void Read(const Node& node, bool& value);
    void Read(const Node& node, int& value);
    void Read(const Node& node, float& value);
    void Read(const Node& node, std::string& value);
    void Read(const Node& node, PooledString& value);
    /// `[x, y]`, or one number for both.
    void Read(const Node& node, Vector2& value);
    void Read(const Node& node, Vector2Int& value);
    /// `[left, bottom, right, top]`.
    void Read(const Node& node, Rect& value);
    /// "#RRGGBB" or "#RRGGBBAA".
    void Read(const Node& node, Color& value);
    /// One colour or a list of them.
    void Read(const Node& node, Gradient& value);
    /// One layer's name or a list of them.
    void Read(const Node& node, LayerMask& value);
    /// One call or a list of them, each "Object.Method"; ".Method" calls the own object.
    void Read(const Node& node, Signal<>& value);
    /// As written, for a type that interprets it later.
    void Read(const Node& node, Node& value);

    /// An asset by its name, or an object (or its component) by the object's name; `~` is none.
    template <class T>
    void Read(const Node& node, Ref<T>& value) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = FindObject(node, node.Text());
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = Expect<T>(node, FindAsset(node, typeid(T)));
        } else {
            value = dynamic_cast<T*>(&FindComponent(node, typeid(T), [](Component& c) { return Is<T>(c); }));
        }
    }

    template <class T>
    void Read(const Node& node, std::vector<T>& values) {
        values = std::vector<T>(node.Items().size());
        for (std::size_t i = 0; i < values.size(); ++i) Read(node.Items()[i], values[i]);
    }

    template <class T>
    void Read(const Node& node, Named<T>& values) {
        values = Named<T>(node.Entries().size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i].first = node.Entries()[i].first;
            Read(node.Entries()[i].second, values[i].second);
        }
    }

    template <class T>
    void Read(const Node& node, std::optional<T>& value) {
        value.reset();
        if (!node.IsNull()) Read(node, value.emplace());
    }

    /// A record of any registered class derived from `T`, chosen by its `type` key.
    template <class T>
    void Read(const Node& node, std::unique_ptr<T>& value) {
        std::unique_ptr<Describable> record = Create(node.Get("type"));
        Expect<T>(node.Get("type"), *record);
        ReadFields(node, *record, "type");
        value.reset(dynamic_cast<T*>(record.release()));
    }

    /// An enumeration, by the names that `NamesOf(T)` beside it lists in the enumerators' order;
    /// a type with `Read(node, reader)`, which reads itself; or a record with `Describe(fields)`.
    template <class T>
    void Read(const Node& node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(IndexOfName(node, NamesOf(T{})));
        } else if constexpr (requires { value.Read(node, *this); }) {
            value.Read(node, *this);
        } else {
            ReadFields(node, value);
        }
    }

    /// Fills a record's described fields from a map. Any other key but `reservedKey` is an error.
    template <class T>
    void ReadFields(const Node& node, T& record, std::string_view reservedKey = {}) {
        ReadDescribed(node, [&record](Fields& fields) { record.Describe(fields); }, reservedKey);
    }

    /// The object that `path` means, seen from the object being read. Errors are reported at `node`.
    virtual SceneObject& FindObject(const Node& node, std::string_view path) = 0;

protected:
    ~Reader() = default;
    virtual Asset& FindAsset(const Node& name, const std::type_info& type) = 0;
    virtual std::unique_ptr<Describable> Create(const Node& typeName) = 0;

private:
    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    template <class T>
    static T& Expect(const Node& name, Describable& found) {
        auto* typed = dynamic_cast<T*>(&found);
        if (!typed) FailWrongType(name, typeid(T));
        return *typed;
    }

    [[noreturn]] static void FailWrongType(const Node& name, const std::type_info& wanted);
    static std::size_t IndexOfName(const Node& node, std::span<const char* const> names);
    Component& FindComponent(const Node& node, const std::type_info& type, bool (*matches)(Component&));
    void ReadDescribed(const Node& node, const std::function<void(Fields&)>& describe, std::string_view reservedKey);
};

}  // namespace Engine
