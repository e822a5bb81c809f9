/*
 * Offers one call that registers the HUD's component types.
 */
#pragma once

#include "engine/Scene/TypeRegistry.h"

namespace UI {

void RegisterHudTypes(Engine::TypeRegistry& types);

}  // namespace UI
