#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

/// Broken content. The message names the file, the line and what is wrong.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where in the content something was written.
struct Place {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// One value of a content file: nothing, a scalar, a list or an ordered map. Copies are cheap and independent.
/// Asking for the wrong kind throws a `ContentError` that says where the value stands.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Node>;

    Node() = default;
    Node(std::string text);
    Node(const char* text);
    Node(bool value);
    Node(int value);
    Node(float value);
    Node(Vector2 value);
    static Node List(std::vector<Node> items = {});
    static Node Map(std::vector<Entry> entries = {});

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// `[x, y]`, or one number for both.
    Vector2 AsVector2() const;

    /// Nothing counts as an empty list, and as an empty map.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    const Node* Find(std::string_view key) const;
    /// The value under a key; nothing when the key is absent.
    const Node& operator[](std::string_view key) const;
    /// The value under a key that must be there.
    const Node& Get(std::string_view key) const;

    void Append(Node item);
    /// Replaces the key's value where it stands, or adds it at the end.
    void Set(std::string_view key, Node value);
    void Remove(std::string_view key);

    const Place& GetPlace() const { return _place; }
    /// The same value, reported as written at `place`.
    Node At(Place place) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Value;

    const Value& Expect(Kind kind) const;
    Value& Edit(Kind kind);

    Kind _kind = Kind::Null;
    std::shared_ptr<Value> _value;
    Place _place;
};

}  // namespace Engine
