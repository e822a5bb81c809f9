/*
 * Declares the function that adds the seat objects to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Seats::SeatObjects {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Seats::SeatObjects
