#pragma once

#include "engine/Core/Folders.h"
#include "engine/Core/Global.h"
#include "engine/Core/Node.h"
#include "engine/Data/JsonFields.h"
#include "engine/System/Files.h"

namespace Utils {

/// Reads a record from one of the JSON texts that ship with the game.
template <class T>
class GetJsonData {
public:
    /// The resource "Name" is content/resources/Name.json.
    static T GetJsonInfo(const std::string& path) {
        const std::string file =
            Engine::Files::Join(Engine::Global<Engine::Folders>().content, "resources/" + path + ".json");
        if (!Engine::Files::Exists(file)) throw Engine::ContentError("there is no text resource '" + path + "'");
        return Engine::ReadJson<T>(Engine::Files::Read(file));
    }
};

}  // namespace Utils
