/*
 * Declares the one call that registers the audio types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Audio {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Audio
