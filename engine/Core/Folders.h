#pragma once

#include <string>

namespace Engine {

/// Where the running application reads and writes; reached as `Global<Folders>()`.
struct Folders {
    std::string content;  ///< The files written by hand: scenes, templates, assets, levels, shaders.
    std::string baked;    ///< What the build made from them: atlases and sound files.
    std::string data;     ///< The player's saves and the log.
};

}  // namespace Engine
