/*
 * Reads the save id of a loader and logs a record of the wrong type.
 */
#include "game/MidProgress/MidProgressLoaderBase.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"

namespace MidProgress {

void MidProgressLoaderBase::Describe(Engine::Fields& fields) {
    // Without the field the id stays NoId, -1.
    fields.Optional("id", _id);
}

void MidProgressLoaderBase::LogWrongType() {
    Engine::Log::Error("SAVE DATA NOT THE CORRECT TYPE");
}

}  // namespace MidProgress
