/*
 * Declares the one call that adds this namespace's types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Notifications {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Notifications
