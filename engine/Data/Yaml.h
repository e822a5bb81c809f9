#pragma once

#include <string>
#include <vector>

#include "engine/Core/Node.h"

namespace Engine {

/// Parses one YAML document, with anchors and `<<` merges. A duplicate key is an error.
/// `name` is what error messages call the text.
Node ParseYaml(const std::string& text, const std::string& name);

/// Throws a `ContentError` when the file cannot be read.
Node LoadYaml(const std::string& path);

/// The full path of the content file "`folder`/`name`.yaml".
std::string ContentFile(const std::string& folder, const std::string& name);

/// The names of all YAML files below a folder of the content, sorted.
std::vector<std::string> ListContent(const std::string& folder);

}  // namespace Engine
