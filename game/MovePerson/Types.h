/*
 * Declares the one call that registers this feature's types.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace MovePerson {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace MovePerson
