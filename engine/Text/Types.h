/*
 * Declares the call that registers the text types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);

}  // namespace Engine
