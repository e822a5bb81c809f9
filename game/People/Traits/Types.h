/*
 * Declares the call that adds the trait classes to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace People::Traits {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace People::Traits
