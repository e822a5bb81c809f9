/*
 * Declares the function that adds the Blocks types to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Blocks {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Blocks
