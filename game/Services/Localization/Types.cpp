/*
 * Adds the localization classes to the registry passed in; a further registered class of this
 * module needs its own Add call here.
 */
#include "game/Services/Localization/Types.h"

#include "game/Services/Localization/LocalizationItem.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Services/Localization/LocalizedText.h"

namespace Services::Localization {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<LocalizationItem>();
    types.Add<LocalizationUtility>();
    types.Add<LocalizedText>();
}

}  // namespace Services::Localization
