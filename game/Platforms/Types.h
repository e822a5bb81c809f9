/*
 * Declares the call that adds the platform components to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Platforms {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Platforms
