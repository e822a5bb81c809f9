/*
 * Declares the function that adds the seat types to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Seats {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Seats
