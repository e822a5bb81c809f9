#include "game/Types.h"

#include "game/Events/Types.h"
#include "game/Render/Types.h"
#include "game/Rendering/Types.h"

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Events::RegisterTypes(types);
    Render::RegisterTypes(types);
    Rendering::RegisterTypes(types);
}
