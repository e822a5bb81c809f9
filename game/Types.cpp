#include "game/Types.h"

#include "game/Events/Types.h"

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Events::RegisterTypes(types);
}
