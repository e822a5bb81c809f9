/*
 * Holds a scene description that grows by overrides. Changes go through `Override`, which has the
 * engine expand the new part over the present scene; `SetField` is the narrow form for one field.
 * Searches walk the tree from the top, parents before children, and yield paths that can be handed
 * back to `Override`. The scene is replaced on each change, so a visitor must not change the draft
 * while a walk is running.
 */
#include "game/Authoring/SceneDraft.h"

#include "engine/Core/Format.h"
#include "engine/Data/Expansion.h"

namespace Authoring {

using Engine::Format;
using Engine::Node;

namespace {

constexpr const char* TopName = "Level";

template <class Visit>
void Walk(const std::string& path, const Node& object, const Visit& visit) {
    visit(path, object);
    for (const auto& [name, child] : object["children"].Entries())
        Walk(path.empty() ? name : path + "/" + name, child, visit);
}

}  // namespace

SceneDraft::SceneDraft(const Node& scene) : _scene(Engine::ExpandObject(scene)) {
    // `Reference` begins with this name, whatever the template called its top object.
    _scene.Set("name", TopName);
}

void SceneDraft::Override(const std::string& path, const Node& object) {
    const Node overrides = path.empty() ? object : Node::Map({{"children", Node::Map({{path, object}})}});
    _scene = Engine::ExpandObject(overrides, std::move(_scene));
}

void SceneDraft::SetField(const std::string& path, const std::string& component, const std::string& field, Node value) {
    Override(path, ObjectWith(component, {{field, std::move(value)}}));
}

std::string SceneDraft::Resolve(const std::string& path, const Node& where) const {
    // Only the first name is searched for; the rest of the path is taken as given. With Seats
    // under "Bus", "Seats/Left" becomes "Bus/Seats/Left". A match at the top wins over deeper
    // ones.
    const std::string first = path.substr(0, path.find('/'));
    if (_scene["children"].Find(first)) return path;

    std::vector<std::string> found;
    ForEachObject([&](const std::string& parent, const Node& object) {
        if (object["children"].Find(first)) found.push_back(parent + "/" + path);
    });
    if (found.size() > 1) where.Fail(Format("'{0}' could be any of: {1}", path, Engine::Join(found)));
    // A lone name may be about to be added, but a longer path needs its first object to exist.
    if (found.empty() && first != path) where.Fail(Format("there is no object '{0}'", first));
    return found.empty() ? path : found.front();
}

std::optional<std::string> SceneDraft::FindComponent(const std::string& type) const {
    std::optional<std::string> found;
    ForEachObject([&](const std::string& path, const Node& object) {
        // The walk goes on to the end, but the first match stays. The top object gives "", so
        // callers must test the optional, not the text.
        if (!found && object.Find(type)) found = path;
    });
    return found;
}

void SceneDraft::ForEachObject(const std::function<void(const std::string&, const Node&)>& visit) const {
    Walk("", _scene, visit);
}

std::string SceneDraft::Reference(const std::string& path) {
    return path.empty() ? TopName : Format("{0}/{1}", TopName, path);
}

Node ObjectWith(const std::string& component, std::vector<Node::Entry> fields) {
    return Node::Map({{component, Node::Map(std::move(fields))}});
}

void RejectUnknownKeys(const Node& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.Entries()) {
        if (key.starts_with('.') || std::ranges::find(known, key) != known.end()) continue;
        value.Fail(Format("unknown key '{0}'; the keys are: {1}", key, Engine::Join(known)));
    }
}

}  // namespace Authoring
