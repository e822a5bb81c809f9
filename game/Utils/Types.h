/*
 * Declares the single call that registers this folder's components.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Utils {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Utils
