/*
 * Maps the graphics settings to their JSON members, with one list of names for both reading and
 * writing.
 */
#include "game/Levels/SaveData/GraphicsSaveData.h"

#include "engine/Data/JsonFields.h"

namespace Levels {

void GraphicsSaveData::Describe(Engine::JsonFields& fields) {
    fields.Member("VsyncEnabled", VsyncEnabled);
    fields.Member("FPSLimit", FPSLimit);
    fields.Member("UnlimitedFPS", UnlimitedFPS);
    fields.Member("PostProcessing", PostProcessing);
}

}  // namespace Levels
