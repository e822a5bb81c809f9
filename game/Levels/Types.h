/*
 * Declares the call that adds the level classes to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Levels {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Levels
