/*
 * Declares the call that adds the `People` classes to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace People {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace People
