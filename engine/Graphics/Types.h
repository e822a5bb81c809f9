/*
 * Declares the one call that adds the graphics types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace Engine
