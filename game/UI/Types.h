/*
 * Declares the one call that registers the interface's component types.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace UI {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace UI
