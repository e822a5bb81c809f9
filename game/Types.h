#pragma once

namespace Engine {
class TypeRegistry;
}

/// Makes every component and asset of the game known to the content loader.
void RegisterGameTypes(Engine::TypeRegistry& types);
