/*
 * Declares the registration of the Motion types; a forward declaration of the registry suffices
 * for a reference.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterMotionTypes(TypeRegistry& types);

}  // namespace Engine
