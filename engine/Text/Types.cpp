/*
 * Enters the font, the label and the typewriter in the registry it is given, keeping no state.
 */
#include "engine/Text/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextLabel.h"
#include "engine/Text/Typewriter.h"

namespace Engine {

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Font>();
    types.Add<TextLabel>();
    types.Add<Typewriter>();
}

}  // namespace Engine
