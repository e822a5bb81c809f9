/*
 * Holds content as a tree of nodes whose copies share one `Value` until one of them is changed.
 * Reads go through `Expect`, which checks the kind, and changes go through `Edit`, which also sees
 * to it that the node has a `Value` of its own. A failed check or conversion ends in `Fail`, which
 * puts the node's place before the message. References and spans handed out point into the
 * `Value`, so don't keep them across a change to the node.
 */
#include "engine/Core/Node.h"

#include <charconv>

#include "engine/Core/Format.h"

namespace Engine {
namespace {

std::string_view NameOf(Node::Kind kind) {
    // Indexed by `Kind`, so the order must match the enum.
    constexpr std::array Names{"nothing", "a single value", "a list", "a map"};
    return Names.at(static_cast<std::size_t>(kind));
}

template <class T>
T ParseNumber(const Node& node, std::string_view expected) {
    const std::string& text = node.Text();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "1.5" as an int stops at the point and fails. `from_chars`
    // also accepts "inf" and "nan" for floats, which `isfinite` turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        node.Fail(Format("expected {0}, found '{1}'", expected, text));
    }
    return number;
}

}  // namespace

struct Node::Value {
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node::Node(std::string text) {
    Edit(Kind::Scalar).text = std::move(text);
}

// Without this overload a string literal would convert to `bool` rather than to `std::string`.
Node::Node(const char* text) : Node(std::string(text)) {}
Node::Node(bool value) : Node(value ? "true" : "false") {}
Node::Node(int value) : Node(ToText(value)) {}
Node::Node(float value) : Node(ToText(value)) {}
Node::Node(Vector2 value) : Node(List({value.x, value.y})) {}

Node Node::List(std::vector<Node> items) {
    Node list;
    list.Edit(Kind::List).items = std::move(items);
    return list;
}

Node Node::Map(std::vector<Entry> entries) {
    Node map;
    map.Edit(Kind::Map).entries = std::move(entries);
    return map;
}

const std::string& Node::Text() const {
    return Expect(Kind::Scalar).text;
}

bool Node::AsBool() const {
    if (Text() != "true" && Text() != "false") Fail(Format("expected true or false, found '{0}'", Text()));
    return Text() == "true";
}

int Node::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Node::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

Vector2 Node::AsVector2() const {
    if (IsScalar()) return {AsFloat(), AsFloat()};
    if (Items().size() != 2) Fail("expected [x, y]");
    return {Items()[0].AsFloat(), Items()[1].AsFloat()};
}

std::span<const Node> Node::Items() const {
    return IsNull() ? std::span<const Node>{} : Expect(Kind::List).items;
}

std::span<const Node::Entry> Node::Entries() const {
    return IsNull() ? std::span<const Entry>{} : Expect(Kind::Map).entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    // Static, so the reference stays valid after the call. As nothing counts as an empty map,
    // lookups can be chained through absent keys.
    static const Node nothing;
    const Node* value = Find(key);
    return value ? *value : nothing;
}

const Node& Node::Get(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(Format("'{0}' is missing", key));
    return *value;
}

void Node::Append(Node item) {
    Edit(Kind::List).items.push_back(std::move(item));
}

void Node::Set(std::string_view key, Node value) {
    std::vector<Entry>& entries = Edit(Kind::Map).entries;
    // Entries are searched in order rather than hashed, which keeps them as they were written.
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    if (entry == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

void Node::Remove(std::string_view key) {
    // Looking first keeps an absent key from copying a shared `Value`, or from turning a null node
    // into an empty map.
    if (Find(key)) std::erase_if(Edit(Kind::Map).entries, [key](const Entry& entry) { return entry.first == key; });
}

Node Node::At(Place place) const {
    // The copy shares the `Value`; only the place differs, and nodes inside keep their own.
    Node placed = *this;
    placed._place = std::move(place);
    return placed;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(_place.file ? Format("{0}:{1}: {2}", *_place.file, _place.line, problem) : std::string(problem));
}

const Node::Value& Node::Expect(Kind kind) const {
    if (_kind != kind) Fail(Format("expected {0}, found {1}", NameOf(kind), NameOf(_kind)));
    return *_value;
}

Node::Value& Node::Edit(Kind kind) {
    // A null node takes whatever kind is asked for, so `Append` and `Set` work on a fresh one.
    if (IsNull()) {
        _kind = kind;
        _value = std::make_shared<Value>();
    } else if (const Value& shared = Expect(kind); _value.use_count() > 1) {
        // Copy on write: with two nodes sharing, the count is 2 and the one being changed moves to
        // its own copy. Child nodes in it still share their values and are split in turn when they
        // are edited.
        _value = std::make_shared<Value>(shared);
    }
    return *_value;
}

}  // namespace Engine
