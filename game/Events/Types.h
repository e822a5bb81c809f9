/*
 * Declares the registration of the event and variable assets.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace Events {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Events
