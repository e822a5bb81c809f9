/*
 * Declares the call that adds the save-data types to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace SaveData {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace SaveData
