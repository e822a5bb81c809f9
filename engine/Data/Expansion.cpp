/*
 * Writes templates out into plain object descriptions. `Use` fetches a parsed template, fills in
 * its parameters and expands the result, so a template can build on others; `Expand` then lays the
 * object's own keys over it. Children go through `OverrideChild`, which calls `Expand` again, and
 * so the work runs down the whole tree.
 */
#include "engine/Data/Expansion.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/Core/Format.h"
#include "engine/Core/Global.h"
#include "engine/Data/Yaml.h"

namespace Engine {
namespace {

struct TemplateFiles {
    std::map<std::string, Node> parsed;
};

// Nothing here removes an entry and a map does not move its elements, so the reference stays valid
// while more templates are parsed.
const Node& TemplateFile(const Node& name) {
    std::map<std::string, Node>& parsed = Global<TemplateFiles>().parsed;
    if (const auto found = parsed.find(name.Text()); found != parsed.end()) return found->second;
    const std::string path = ContentFile("templates", name.Text());
    if (!std::filesystem::exists(path)) name.Fail(Format("there is no template '{0}'", name.Text()));
    return parsed.emplace(name.Text(), LoadYaml(path)).first->second;
}

const Node& Argument(const Node& arguments, std::string_view name, const Node& use) {
    const Node* value = arguments.Find(name);
    // A parameter whose value is null still counts as present; only an unknown name fails, and it
    // is reported where it was used.
    if (!value) use.Fail(Format("there is no parameter '{0}'", name));
    return *value;
}

/// "$name" is the argument itself. "${name}" is its text within a longer one, which is nothing if the argument is.
Node SubstituteScalar(const Node& scalar, const Node& arguments) {
    std::string text = scalar.Text();
    // Returns the argument's node, so a map or a list can be passed this way. Everything after the
    // '$' is taken as the name.
    if (text.starts_with('$') && !text.starts_with("${")) return Argument(arguments, text.substr(1), scalar);
    for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) scalar.Fail("'${' is never closed");
        // In `a${b}c`, `open` is 1 and `close` is 4, so the name is the 1 character at 3.
        const Node& value = Argument(arguments, text.substr(open + 2, close - open - 2), scalar);
        if (value.IsNull()) return Node().At(scalar.GetPlace());
        text.replace(open, close - open + 1, value.Text());
        // Steps over the inserted text, so that a `${` inside an argument is not substituted in
        // turn.
        open += value.Text().size();
    }
    return Node(text).At(scalar.GetPlace());
}

/// None when nothing changes, so that most of a template stays shared between its uses.
std::optional<Node> Substitute(const Node& node, const Node& arguments) {
    std::optional<Node> result;
    if (node.IsScalar() && node.Text().find('$') != std::string::npos) {
        result = SubstituteScalar(node, arguments);
    } else if (node.IsMap()) {
        // Walks `node` itself while the changes go into `result`, a copy made at the first change.
        for (const auto& [key, value] : node.Entries()) {
            if (auto changed = Substitute(value, arguments))
                (result ? *result : result.emplace(node)).Set(key, *changed);
        }
    } else if (node.IsList()) {
        std::vector<Node> items;
        for (std::size_t i = 0; i < node.Items().size(); ++i) {
            const std::optional<Node> changed = Substitute(node.Items()[i], arguments);
            // The list is copied at its first change, so `items` is still empty after the loop
            // only if nothing changed.
            if (changed && items.empty()) items.assign(node.Items().begin(), node.Items().end());
            if (changed) items[i] = *changed;
        }
        if (!items.empty()) result = Node::List(std::move(items)).At(node.GetPlace());
    }
    return result;
}

Node FillParameters(Node file, const Node& given) {
    Node arguments = file["params"];
    for (const auto& [name, value] : given.Entries()) {
        if (!arguments.Find(name)) value.Fail(Format("the template has no parameter '{0}'", name));
        arguments.Set(name, value);
    }
    // Without `params`, a template is returned as it stands, and any '$' in it remains ordinary
    // text.
    if (arguments.IsNull()) return file;
    file.Remove("params");
    return Substitute(file, arguments).value_or(file);
}

/// Leaves nothing in the value's place, so that it can be changed without being copied first.
Node TakeOut(Node& map, std::string_view key) {
    Node value = map[key];
    map.Set(key, {});
    return value;
}

/// Expands one description, and keeps track of the templates it is inside.
class Expander {
public:
    /// `base` is the expanded object that `object` overrides, or nothing.
    Node Expand(const Node& object, Node base = {}) {
        // A `template` key replaces the base, so an override that names one starts from that
        // template and drops what the child held before.
        if (const Node* name = object.Find("template")) {
            base = Use(*name, object["with"]);
        } else if (const Node* with = object.Find("with")) {
            with->Fail("'with' needs a 'template' beside it");
        }
        Node result = base.IsNull() ? Node::Map().At(object.GetPlace()) : std::move(base);
        // Without a base the same steps run over an empty map, which is how new objects get their
        // own children expanded.
        for (const auto& [key, value] : object.Entries()) {
            if (key == "children") {
                for (const auto& [path, child] : value.Entries()) OverrideChild(result, path, child);
            } else if (IsComponentKey(key)) {
                OverrideComponent(result, key, value);
            } else if (key != "template" && key != "with" && !key.starts_with('.')) {
                result.Set(key, value);
            }
        }
        return result;
    }

    Node Use(const Node& name, const Node& arguments) {
        if (name.IsNull()) return {};
        // Holds only the templates being expanded at this moment, so using one twice side by side
        // is allowed.
        if (std::ranges::count(_inside, name.Text()) > 0) name.Fail(Format("'{0}' contains itself", name.Text()));
        _inside.push_back(name.Text());
        Node expanded = Expand(FillParameters(TemplateFile(name), arguments));
        _inside.pop_back();
        return expanded;
    }

private:
    static void OverrideComponent(Node& object, const std::string& type, const Node& fields) {
        // An override with no value removes the component, while an empty map keeps it. `type` is
        // the whole key, label included, so `A#x` and `A#y` are separate components.
        if (fields.IsNull()) return object.Remove(type);
        Node merged = TakeOut(object, type);
        if (merged.IsNull()) return object.Set(type, fields);
        // Merges one level deep: {a: 1, b: 2} overridden by {b: 3} gives {a: 1, b: 3}. A field
        // that is itself a map or a list is replaced whole.
        for (const auto& [name, value] : fields.Entries()) merged.Set(name, value);
        object.Set(type, std::move(merged));
    }

    void OverrideChild(Node& object, std::string_view path, const Node& child) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Node children = TakeOut(object, "children");
        Node existing = TakeOut(children, name);
        if (slash != std::string_view::npos) {
            // Only the last name of a path may be new. For `a/b`, `a` must exist; it is taken out,
            // changed and put back.
            if (existing.IsNull()) child.Fail(Format("there is no child '{0}' to reach into", name));
            OverrideChild(existing, path.substr(slash + 1), child);
            children.Set(name, std::move(existing));
        } else if (child.IsNull() || (child.Find("template") && child["template"].IsNull())) {
            // Reached when the override is null or its `template` is null: both delete the child.
            children.Remove(name);
        } else {
            children.Set(name, Expand(child, std::move(existing)));
        }
        // Restores what `TakeOut` emptied above; without this the object would lose all its
        // children.
        object.Set("children", std::move(children));
    }

    std::vector<std::string> _inside;
};

}  // namespace

// Each call has its own `Expander`, so `_inside` starts empty even after an earlier expansion
// failed.
Node ExpandObject(const Node& object, Node base) {
    return Expander().Expand(object, std::move(base));
}

Node ExpandTemplate(const std::string& name) {
    return Expander().Use(Node(name), {});
}

}  // namespace Engine
