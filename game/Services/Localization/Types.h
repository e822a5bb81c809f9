/*
 * Declares the call that adds this module's types to a registry.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Services::Localization {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Services::Localization
