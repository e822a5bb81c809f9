/*
 * Declares the one call that registers the input types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace Engine
