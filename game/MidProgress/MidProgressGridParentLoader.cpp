/*
 * Reads the floor grid that MidProgressGridObjectLoader looks up by id when it puts a block back.
 */
#include "game/MidProgress/MidProgressGridParentLoader.h"

#include "engine/Scene/Fields.h"
#include "game/Blocks/GridParent.h"

namespace MidProgress {

void MidProgressGridParentLoader::Describe(Engine::Fields& fields) {
    MidProgressLoaderBase::Describe(fields);
    fields.Required("gridParent", _gridParent);
}

}  // namespace MidProgress
