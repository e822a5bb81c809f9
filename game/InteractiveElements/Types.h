/*
 * Declares the one call that registers this namespace's component types.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace InteractiveElements {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace InteractiveElements
