/*
 * Turns short keys into typed asset lookups by adding the folder, so Integer("max-score") asks for
 * variables/max-score as an IntVariable.
 */
#include "tests/Fixtures/SharedAssets.h"

#include "engine/Data/AssetStore.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Testing {

using Engine::GetAsset;

Events::BaseEvent& Event(const std::string& key) {
    return GetAsset<Events::BaseEvent>("events/" + key);
}

// Flag, Integer and Number share one folder, so the caller must choose the function that matches
// the variable's type.
Events::BoolVariable& Flag(const std::string& key) {
    return GetAsset<Events::BoolVariable>("variables/" + key);
}

Events::IntVariable& Integer(const std::string& key) {
    return GetAsset<Events::IntVariable>("variables/" + key);
}

Events::FloatVariable& Number(const std::string& key) {
    return GetAsset<Events::FloatVariable>("variables/" + key);
}

void SetLanguage(const std::string& code) {
    GetAsset<Services::Localization::LocalizationUtility>("localization/utility").SetLanguage(code);
}

}  // namespace Testing
