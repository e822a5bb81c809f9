/*
 * Holds what all traits share: their described settings, the choice of complaint text and access
 * to the judged passenger. Subclasses extend `Describe` and, where they can fail in two ways,
 * override `GetLocalizedText` to choose between the ordinary and the extra complaints.
 */
#include "game/People/Traits/Trait.h"

#include <stdexcept>

#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace People::Traits {

using Services::Localization::LocalizationUtility;

void Trait::Describe(Engine::Fields& fields) {
    fields.Optional("maxScore", _maxScore);
    fields.Optional("minScore", _minScore);
    fields.Optional("traitName", _traitName);
    fields.Optional("traitKey", _traitKey);
    fields.Optional("traitType", _traitType);
    fields.Optional("hasExtraInfo", _hasExtraInfo);
    fields.Optional("affectsNeighbours", _affectsNeighbours);
    fields.Optional("onlyBackNeighbours", _onlyBackNeighbours);
    fields.Optional("angryTrait", _angryTrait);
    fields.Optional("changesNeighbours", _changesNeighbours);
    fields.Optional("complainKeys", _complainKeys);
    fields.Optional("extraComplainKeys", _extraComplainKeys);
}

std::string Trait::GetLocalizedText() const {
    // Picks at random, so two calls for the same seat may give different lines.
    return _complainKeys.empty() ? "" : LocalizationUtility::GetValue(Engine::Random::Pick(_complainKeys));
}

std::string Trait::GetExtraText() const {
    // The qualified call bypasses virtual dispatch. An override that calls `GetExtraText` would
    // otherwise be entered again from here without end.
    if (_extraComplainKeys.empty()) return Trait::GetLocalizedText();
    return LocalizationUtility::GetValue(Engine::Random::Pick(_extraComplainKeys));
}

std::string Trait::GetExtraText(std::size_t index) const {
    // With two extra keys, indexes 0 and 1 pick them, and 2 falls back to an ordinary complaint.
    if (index >= _extraComplainKeys.size()) return Trait::GetLocalizedText();
    return LocalizationUtility::GetValue(_extraComplainKeys[index]);
}

std::string Trait::GetTextAbout(const std::string& key) const {
    return Engine::Format(Trait::GetLocalizedText(), LocalizationUtility::GetValue(key));
}

TraitableEntity& Trait::Me(const Seat& seat) {
    TraitableEntity* occupant = seat.GetTraitableEntity();
    // Callers get a reference and need no null check, but must judge occupied seats only.
    if (!occupant) throw std::logic_error("A trait was asked to judge a seat without a passenger");
    return *occupant;
}

}  // namespace People::Traits
