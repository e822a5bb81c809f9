/*
 * Declares the single function that adds this module's components to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Bus {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Bus
