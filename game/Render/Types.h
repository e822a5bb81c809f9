#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Render {

/// Also defines the game's sorting layers.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Render
