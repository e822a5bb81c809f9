/*
 * Looks up how a trait or an action is shown, picks traits and shoes at random, and scales values
 * into a range. Both lookups search the same option list and return a pointer into it, which holds
 * only as long as that list is unchanged.
 */
#include "game/People/PeopleConfig.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Data/Template.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"
#include "game/People/PersonAction.h"
#include "game/People/Traits/Trait.h"

namespace People {
namespace {

// The pointer to member chooses the field to compare, so one search serves traits and actions. The
// first match wins.
template <class T>
const TraitOption* FindOption(const std::vector<TraitOption>& options, Engine::Ref<T> TraitOption::* subject,
                              Engine::Ref<T> wanted) {
    // An option may leave its trait or action empty, and an empty reference would match the first
    // such option.
    if (!wanted) return nullptr;
    const auto found = std::ranges::find(options, wanted, subject);
    return found == options.end() ? nullptr : &*found;
}

}  // namespace

void TraitOption::Describe(Engine::Fields& fields) {
    fields.Optional("mainContentBack", MainContentBack);
    fields.Optional("mainContent", MainContent);
    fields.Optional("noseContent", NoseContent);
    fields.Optional("particles", Particles);
    fields.Optional("trait", Trait);
    fields.Optional("action", Action);
}

void PeopleConfig::Describe(Engine::Fields& fields) {
    fields.Required("allTraits", _allTraits);
    fields.Required("allTraitOptions", _allTraitOptions);
    fields.Optional("sleepingTrait", _sleepingTrait);
    fields.Optional("talkingFace", _talkingFace);
    fields.Required("kidShoe", _kidShoe);
    fields.Required("adultShoes", _adultShoes);
}

const TraitOption* PeopleConfig::GetTraitOption(Engine::Ref<Traits::Trait> trait) const {
    return FindOption(_allTraitOptions, &TraitOption::Trait, trait);
}

const TraitOption* PeopleConfig::GetActionOption(Engine::Ref<Actions::PersonAction> action) const {
    return FindOption(_allTraitOptions, &TraitOption::Action, action);
}

Engine::Ref<Traits::Trait> PeopleConfig::GetRandomTrait() const {
    return Engine::Random::Pick(_allTraits);
}

Engine::Ref<Engine::Sprite> PeopleConfig::GetRandomShoe() const {
    return Engine::Random::Pick(_adultShoes);
}

float PeopleConfig::NormalizeValue(int value, int min, int max) {
    // The casts keep the fraction: 3 between 1 and 5 gives 0.5, and 7 gives 1.5. Equal bounds
    // would divide by zero.
    return min == max ? 1 : static_cast<float>(value - min) / static_cast<float>(max - min);
}

float PeopleConfig::NormalizeValue(float value, float min, float max) {
    // Here 7 between 1 and 5 also comes to 1.5, but is cut to 1.
    return min == max ? 1 : Engine::Clamp01((value - min) / (max - min));
}

float PeopleConfig::GetNormalizedScoreValue(int value, int min, int max) {
    // There is nothing in between: for 0 to 3, a value of 3 gives 1 and 2 gives 0.
    return value == max || min == max ? 1 : 0;
}

}  // namespace People
