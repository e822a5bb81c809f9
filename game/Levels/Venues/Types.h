/*
 * Declares the registration of the venue components, apart from the general level classes.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Levels::Venues {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Levels::Venues
