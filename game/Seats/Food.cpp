/*
 * Reads the one field a dish has, its localization key.
 */
#include "game/Seats/Food.h"

#include "engine/Scene/Fields.h"

namespace Seats {

void Food::Describe(Engine::Fields& fields) {
    fields.Required("localizationKey", _localizationKey);
}

}  // namespace Seats
