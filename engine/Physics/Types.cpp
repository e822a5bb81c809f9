/*
 * Adds the concrete physics components to the registry; Collider2D is abstract and stays out.
 */
#include "engine/Physics/Types.h"

#include "engine/Physics/CellGrid.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider2D>();
    types.Add<CellGrid>();
}

}  // namespace Engine
