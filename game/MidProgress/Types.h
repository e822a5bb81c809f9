/*
 * Declares the function that adds this namespace's types to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace MidProgress {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace MidProgress
