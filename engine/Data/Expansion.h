#pragma once

#include <string>

#include "engine/Core/Node.h"

namespace Engine {

/// An object's description with every template in it written out: parameters filled in, overrides applied.
/// With a `base`, an object expanded earlier, the description overrides that as it would a template.
Node ExpandObject(const Node& object, Node base = {});

/// The same for the file "templates/`name`.yaml", with its parameters at their defaults.
Node ExpandTemplate(const std::string& name);

/// Components are the keys of an object that begin with a capital.
inline bool IsComponentKey(const std::string& key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

}  // namespace Engine
