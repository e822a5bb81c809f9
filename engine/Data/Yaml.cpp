/*
 * Turns YAML text into `Node` trees by pulling events one at a time from libyaml and recursing
 * into lists and maps. The reading methods share the single current event: each starts on the
 * first event of its value and stops on the last, and the caller moves on with `Next`. Anchored
 * values are remembered by name for later aliases. The functions after the parser find and load
 * the files of the content folder.
 */
#include "engine/Data/Yaml.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <yaml.h>

#include "engine/Core/Folders.h"
#include "engine/Core/Format.h"
#include "engine/Core/Global.h"

namespace Engine {
namespace {

std::string TextOf(const yaml_char_t* text) {
    // The library leaves an anchor null where none is written, and a string cannot be built from
    // null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Builds nodes straight from the parser's events, which is the only place where duplicate keys show.
class Parser {
public:
    // The library keeps a pointer to the text without copying it, so the text must outlive the
    // parser.
    Parser(std::string_view text, const std::string& file)
        : _text(text), _file(std::make_shared<const std::string>(file)) {
        yaml_parser_initialize(&_parser);
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const yaml_char_t*>(text.data()), text.size());
    }
    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }
    // A copy would free the library's buffers a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    Node ReadDocument() {
        Next();  // The start of the stream.
        // An empty text has no document, only the end of the stream, and reads as a null node.
        if (Next() != YAML_DOCUMENT_START_EVENT) return {};
        Next();
        return ReadValue();
    }

private:
    Node NothingAt(const yaml_mark_t& mark) const { return Node().At({_file, static_cast<int>(mark.line) + 1}); }

    [[noreturn]] void Reject() const {
        // The parser places the end of the text on a line after the last.
        const auto lastLine = static_cast<std::size_t>(std::ranges::count(_text.substr(0, _text.size() - 1), '\n'));
        NothingAt({.line = std::min(_parser.problem_mark.line, lastLine)}).Fail(_parser.problem);
    }

    yaml_event_type_t Next() {
        // Frees the strings of the last event, so whatever is needed from it must be copied before
        // calling `Next`.
        yaml_event_delete(&_event);
        if (yaml_parser_parse(&_parser, &_event) == 0) Reject();
        return _event.type;
    }

    /// The value that begins with the present event.
    Node ReadValue() {
        // The place is noted now because reading a list or map moves `_event` on to its end.
        Node value = NothingAt(_event.start_mark);
        std::string anchor;
        if (_event.type == YAML_SCALAR_EVENT) {
            anchor = TextOf(_event.data.scalar.anchor);
            value = ReadScalar().At(value.GetPlace());
        } else if (_event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = TextOf(_event.data.sequence_start.anchor);
            value = ReadList().At(value.GetPlace());
        } else if (_event.type == YAML_MAPPING_START_EVENT) {
            anchor = TextOf(_event.data.mapping_start.anchor);
            value = ReadMap().At(value.GetPlace());
        } else {
            // Only an alias can be left, since the loops of lists and maps stop at their end
            // events before calling this.
            const std::string alias = TextOf(_event.data.alias.anchor);
            if (!_anchored.contains(alias)) value.Fail(Format("there is no anchor '{0}'", alias));
            value = _anchored[alias];
        }
        // Stored once the value is complete, so an alias inside its own anchor cannot make a
        // cycle. An anchor name used again replaces the earlier value for later aliases.
        if (!anchor.empty()) _anchored[anchor] = value;
        return value;
    }

    Node ReadScalar() const {
        std::string text = TextOf(_event.data.scalar.value);
        const bool isQuoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        const bool meansNothing = text.empty() || text == "~" || text == "null";
        // Quotes make the difference: a plain null is nothing, while "null" or "" in quotes stays
        // text.
        return meansNothing && !isQuoted ? Node() : Node(std::move(text));
    }

    Node ReadList() {
        Node list = Node::List();
        while (Next() != YAML_SEQUENCE_END_EVENT) list.Append(ReadValue());
        return list;
    }

    Node ReadMap() {
        Node map = Node::Map();
        while (Next() != YAML_MAPPING_END_EVENT) {
            const Node key = ReadValue();
            // Checked before the value is read, and reported at the second of the two keys.
            if (map.Find(key.Text())) key.Fail(Format("duplicate key '{0}'", key.Text()));
            Next();
            map.Set(key.Text(), ReadValue());
        }
        // Merging waits until the map is complete, so its own entries win even when they are
        // written after "<<".
        MergeDefaults(map);
        return map;
    }

    /// "<<" names a map, or a list of them, whose entries count where the map has none of its own.
    static void MergeDefaults(Node& map) {
        const Node merged = map["<<"];
        if (merged.IsNull()) return;
        map.Remove("<<");
        // A single map is treated as a list of one. Earlier maps win over later ones: {a: 1, <<:
        // [{a: 2, b: 3}, {b: 4}]} becomes a: 1, b: 3.
        for (const Node& defaults : merged.IsList() ? merged.Items() : std::span(&merged, 1)) {
            for (const auto& [key, value] : defaults.Entries()) {
                if (!map.Find(key)) map.Set(key, value);
            }
        }
    }

    std::string_view _text;
    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, Node> _anchored;
};

}  // namespace

Node ParseYaml(const std::string& text, const std::string& name) {
    return Parser(text, name).ReadDocument();
}

Node LoadYaml(const std::string& path) {
    const std::ifstream input(path, std::ios::binary);
    // On some platforms a folder opens as a stream without complaint, so the kind of file is
    // tested too.
    if (!std::filesystem::is_regular_file(path) || !input) throw ContentError(Format("{0}: cannot be read", path));
    std::ostringstream text;
    text << input.rdbuf();
    return ParseYaml(text.str(), path);
}

std::string ContentFile(const std::string& folder, const std::string& name) {
    return Format("{0}/{1}/{2}.yaml", Global<Folders>().content, folder, name);
}

std::vector<std::string> ListContent(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(Global<Folders>().content) / folder;
    std::vector<std::string> names;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code missingFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() != ".yaml") continue;
        // A file elf.yaml directly below the root becomes "elf"; one further down keeps its
        // subfolders in front.
        names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // The file system lists entries in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace Engine
