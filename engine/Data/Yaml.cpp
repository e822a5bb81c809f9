#include "engine/Data/Yaml.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/Core/Folders.h"
#include "engine/Core/Format.h"
#include "engine/Core/Global.h"

namespace Engine {
namespace {

/// Builds nodes straight from the parser's events, which is the only place where duplicate keys show.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& file) : _file(std::make_shared<const std::string>(file)) {}

    const Node& Root() const { return _root; }
    Place PlaceOf(const YAML::Mark& mark) const { return {_file, mark.line + 1}; }

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node().At(PlaceOf(mark)), anchor); }
    void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override {
        Add(_anchored[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& text) override {
        Add(Node(text).At(PlaceOf(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        _open.push_back({Node::List().At(PlaceOf(mark)), anchor, {}, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        _open.push_back({Node::Map().At(PlaceOf(mark)), anchor, {}, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
        std::vector<Node> merged;
    };

    void Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        for (const Node& defaults : closed.merged) {
            for (const auto& [key, value] : defaults.Entries()) {
                if (!closed.node.Find(key)) closed.node.Set(key, value);
            }
        }
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchored[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
        } else if (Open& parent = _open.back(); parent.node.IsList()) {
            parent.node.Append(std::move(node));
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            AddEntry(parent, *std::exchange(parent.key, std::nullopt), std::move(node));
        }
    }

    static void AddEntry(Open& map, const Node& key, Node value) {
        if (key.Text() == "<<") {
            const std::span<const Node> maps = value.IsList() ? value.Items() : std::span(&std::as_const(value), 1);
            map.merged.assign(maps.begin(), maps.end());
            return;
        }
        if (map.node.Find(key.Text())) key.Fail(Format("duplicate key '{0}'", key.Text()));
        map.node.Set(key.Text(), std::move(value));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchored;
    Node _root;
};

Node Parse(std::istream& input, const std::string& name) {
    TreeBuilder builder(name);
    try {
        YAML::Parser(input).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Node().At(builder.PlaceOf(error.mark)).Fail(error.msg);
    }
    return builder.Root();
}

}  // namespace

Node ParseYaml(const std::string& text, const std::string& name) {
    std::istringstream input(text);
    return Parse(input, name);
}

Node LoadYaml(const std::string& path) {
    std::ifstream input(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path) || !input) throw ContentError(Format("{0}: cannot be read", path));
    return Parse(input, path);
}

std::string ContentFile(const std::string& folder, const std::string& name) {
    return Format("{0}/{1}/{2}.yaml", Global<Folders>().content, folder, name);
}

std::vector<std::string> ListContent(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(Global<Folders>().content) / folder;
    std::vector<std::string> names;
    std::error_code missingFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() != ".yaml") continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace Engine
