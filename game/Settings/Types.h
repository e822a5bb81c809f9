/*
 * Declares the single call that registers the settings components.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Settings {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Settings
