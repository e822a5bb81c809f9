/*
 * Declares the call that registers the achievement types.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Achievements {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Achievements
