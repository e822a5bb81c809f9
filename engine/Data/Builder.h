#pragma once

#include <string>

#include "engine/Core/Node.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Builds an expanded description: every object first, then every field. The result is still inactive, so that no
/// hook has run; `Activate` brings it to life. Its name is the description's `name`, or else the one given.
SceneObject& BuildInactive(const Node& expanded, const std::string& name, SceneObject* parent);

/// Activates a built object, unless its description says that it starts inactive.
SceneObject& Activate(SceneObject& built, const Node& expanded);

}  // namespace Engine
