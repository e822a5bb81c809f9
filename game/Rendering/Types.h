/*
 * Declares the call that adds the rendering types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Rendering {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Rendering
