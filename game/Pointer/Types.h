/*
 * Declares the one call that registers this module's types.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Pointer {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Pointer
