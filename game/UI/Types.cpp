#include "game/UI/Types.h"

#include "game/UI/BusSceneManagement.h"

namespace UI {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<BusSceneManagement>();
}

}  // namespace UI
