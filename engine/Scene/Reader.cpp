/*
 * Converts content nodes into typed values and reports mismatches at the node concerned. Records
 * go through `ReadDescribed`, which hands a `FieldFiller` to the type's `Describe`; each field it
 * lists is read at once by its own `Read`, which may lead into further records. Keys are checked
 * only afterwards, when the full list of fields is known. Names of objects are resolved through
 * the virtual `FindObject`, so the deriving loader decides what they mean.
 */
#include "engine/Scene/Reader.h"

#include "engine/Core/Format.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

/// Where a list is expected, a single value stands for a list of one.
std::span<const Node> OneOrMany(const Node& node) {
    return node.IsScalar() ? std::span(&node, 1) : node.Items();
}

// Fills fields while `Describe` runs and gathers what the two checks need afterwards: every name
// listed, and the first required field without a value. It borrows the reader and the map, so both
// must outlive it.
class FieldFiller final : public Fields {
public:
    FieldFiller(Reader& reader, const Node& map) : _reader(reader), _map(map) {}

    void RejectUnknownKeys(std::string_view reservedKey) const {
        for (const auto& [key, value] : _map.Entries()) {
            // The reserved key is one the caller has already used, such as `type` for a record
            // chosen by class.
            if (key == reservedKey || std::ranges::find(_known, key) != _known.end()) continue;
            value.Fail(Format("unknown field '{0}'; the fields are: {1}", key, Join(_known)));
        }
    }

    void RejectMissingField() const {
        if (!_missing.empty()) _map.Fail(Format("the field '{0}' is missing", _missing));
    }

private:
    void Visit(const Field& field) override {
        _known.push_back(field.name);
        const Node* value = _map.Find(field.name);
        // For a required field an explicit null counts as missing. Only the first such field is
        // kept for the message.
        if (field.required && (!value || value->IsNull()) && _missing.empty()) _missing = field.name;
        // A null still reaches the reader of an optional field, so content can replace a default
        // `Ref` with none; leaving out the key keeps the default.
        if (!value || (field.required && value->IsNull())) return;
        try {
            field.read(_reader, *value, field.address);
        } catch (const ContentError& error) {
            // Each level of nesting adds its field, innermost first: a failure in `x` within
            // `area` ends with ", in 'x', in 'area'".
            throw ContentError(Format("{0}, in '{1}'", error.what(), field.name));
        }
    }

    Reader& _reader;
    const Node& _map;
    std::vector<std::string_view> _known;
    std::string_view _missing;
};

}  // namespace

void Reader::Read(const Node& node, bool& value) {
    value = node.AsBool();
}

void Reader::Read(const Node& node, int& value) {
    value = node.AsInt();
}

void Reader::Read(const Node& node, float& value) {
    value = node.AsFloat();
}

void Reader::Read(const Node& node, std::string& value) {
    value = node.IsNull() ? "" : node.Text();
}

void Reader::Read(const Node& node, PooledString& value) {
    value = node.IsNull() ? "" : node.Text();
}

void Reader::Read(const Node& node, Vector2& value) {
    value = node.AsVector2();
}

void Reader::Read(const Node& node, Vector2Int& value) {
    if (node.Items().size() != 2) node.Fail("expected [x, y]");
    value = {node.Items()[0].AsInt(), node.Items()[1].AsInt()};
}

void Reader::Read(const Node& node, Rect& value) {
    const std::span<const Node> edges = node.Items();
    if (edges.size() != 4) node.Fail("expected [left, bottom, right, top]");
    value = {{edges[0].AsFloat(), edges[1].AsFloat()}, {edges[2].AsFloat(), edges[3].AsFloat()}};
}

void Reader::Read(const Node& node, Color& value) {
    const std::optional<Color> color = Color::Parse(node.Text());
    if (!color) node.Fail(Format("expected a colour such as \"#3B2440\", found '{0}'", node.Text()));
    value = *color;
}

void Reader::Read(const Node& node, Gradient& value) {
    // Content replaces the default colours instead of adding to them.
    value.colors.clear();
    for (const Node& color : OneOrMany(node)) Read(color, value.colors.emplace_back());
}

void Reader::Read(const Node& node, LayerMask& value) {
    // Starts from no layers, so a default does not leak into the result. Layers with bits 1 and 4
    // combine to 5.
    value = {};
    for (const Node& name : OneOrMany(node)) value = value | LayerMask::Named(name.Text());
}

void Reader::Read(const Node& node, Signal<>& value) {
    for (const Node& call : OneOrMany(node)) {
        const std::string_view text = call.Text();
        // The last dot separates the method, so an object's name may contain dots itself:
        // "Door.Left.Open" means `Open` on "Door.Left".
        const std::size_t dot = text.rfind('.');
        if (dot == std::string_view::npos) call.Fail(Format("expected Object.Method, found '{0}'", text));
        // With ".Open" the dot is at 0 and there is no object name; the path "." is passed to
        // stand for the own object.
        const SceneObject& target = FindObject(call, dot == 0 ? "." : text.substr(0, dot));
        std::function<void()> method = FindMethod(target, text.substr(dot + 1));
        if (!method) call.Fail(Format("nothing on '{0}' has the method '{1}'", target.Name(), text.substr(dot + 1)));
        value.Register(&target, std::move(method));
    }
}

void Reader::Read(const Node& node, Node& value) {
    value = node;
}

void Reader::FailWrongType(const Node& name, const std::type_info& wanted) {
    name.Fail(Format("'{0}' is not a {1}", name.Text(), TypeName(wanted)));
}

std::size_t Reader::IndexOfName(const Node& node, std::span<const char* const> names) {
    // The `string_view` makes the search compare characters; two `const char*` would compare
    // addresses. The index becomes the enumerator's value, so the names must follow enumerators
    // that count up from 0.
    const auto found = std::ranges::find(names, std::string_view(node.Text()));
    if (found == names.end()) node.Fail(Format("'{0}' is not one of: {1}", node.Text(), Join(names)));
    return static_cast<std::size_t>(found - names.begin());
}

Component& Reader::FindComponent(const Node& node, const std::type_info& type, bool (*matches)(Component&)) {
    const std::string_view text = node.Text();
    // "Door#hover" gives the object "Door" and the label "hover". Without a hash, `substr` takes
    // the whole text as the object and any label fits.
    const std::size_t hash = text.find('#');
    for (const auto& component : FindObject(node, text.substr(0, hash)).Components()) {
        const bool labelFits = hash == std::string_view::npos || component->Label() == text.substr(hash + 1);
        // `matches` carries the caller's `dynamic_cast` test, as the type is known only in the
        // template. The first fit in component order is taken.
        if (labelFits && matches(*component)) return *component;
    }
    node.Fail(Format("'{0}' has no {1}", text, TypeName(type)));
}

void Reader::ReadDescribed(const Node& node, const std::function<void(Fields&)>& describe,
                           std::string_view reservedKey) {
    // Fields are written as they are described, so a record may be partly filled when an error is
    // thrown.
    FieldFiller filler(*this, node);
    describe(filler);
    // A misspelt key is the likelier mistake, and explains the missing one.
    filler.RejectUnknownKeys(reservedKey);
    filler.RejectMissingField();
}

}  // namespace Engine
