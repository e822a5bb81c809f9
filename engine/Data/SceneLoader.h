#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Core/Node.h"
#include "engine/Core/Signal.h"

namespace Engine {

/// Replaces the scene; reached as `Global<SceneLoader>()`. The scene "menu" is content/scenes/menu.yaml;
/// "levels/x" is content/levels/x.yaml, in the format registered for that folder.
class SceneLoader {
public:
    /// Reads the scene at this frame's end and swaps it in at the next one's, so that frames keep coming.
    void Load(std::string name);
    bool IsLoading() const { return _requested.has_value(); }
    /// Swaps the scene at once; not for use within a frame.
    void LoadNow(const std::string& name);
    const std::string& CurrentScene() const { return _current; }

    /// Whether there is a file for the scene of this name.
    bool Exists(const std::string& name) const;

    /// Reads the scene of this name from a file outside the content folder.
    void Redirect(const std::string& name, std::string path) { _redirections[name] = std::move(path); }

    /// The last step of a frame.
    void Advance();

    /// The old scene has gone and the new one is not built yet.
    Signal<> Unloaded;
    /// Every active component of the new scene is created; none has started.
    Signal<> Loaded;

private:
    std::string PathOf(const std::string& name) const;
    Node Describe(const std::string& name) const;
    void Swap(const std::string& name, const Node& description);

    std::string _current;
    std::optional<std::string> _requested;
    std::optional<Node> _described;
    std::map<std::string, std::string> _redirections;
};

}  // namespace Engine
