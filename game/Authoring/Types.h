/*
 * Declares the function that adds the level format to a type registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Authoring {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Authoring
