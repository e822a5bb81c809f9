#pragma once

#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine
namespace People::Actions {
class PersonAction;
}
namespace People::Traits {
class Trait;
}

namespace People {

/// How one trait, or one action, shows on a passenger. Every template may be left out.
struct TraitOption {
    Engine::Ref<Engine::Template> MainContentBack;
    Engine::Ref<Engine::Template> MainContent;
    Engine::Ref<Engine::Template> NoseContent;
    /// Its top object carries the `ParticleSystem`.
    Engine::Ref<Engine::Template> Particles;
    Engine::Ref<Traits::Trait> Trait;
    Engine::Ref<Actions::PersonAction> Action;

    void Describe(Engine::Fields& fields);
};

/// The passengers' wardrobe: what each trait and action looks like, and the shoes.
class PeopleConfig : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// None for a trait or an action that does not show.
    const TraitOption* GetTraitOption(Engine::Ref<Traits::Trait> trait) const;
    const TraitOption* GetActionOption(Engine::Ref<Actions::PersonAction> action) const;
    const TraitOption& GetSleepingTrait() const { return _sleepingTrait; }
    const TraitOption& GetTalkingFace() const { return _talkingFace; }

    Engine::Ref<Traits::Trait> GetRandomTrait() const;
    Engine::Ref<Engine::Sprite> GetRandomShoe() const;
    Engine::Ref<Engine::Sprite> GetKidShoe() const { return _kidShoe; }

    /// Where the value lies between `min` (0) and `max` (1); 1 when they are equal. Not clamped.
    static float NormalizeValue(int value, int min, int max);
    /// The same, clamped to that range.
    static float NormalizeValue(float value, float min, float max);
    /// 1 for a score that could be no better, else 0.
    static float GetNormalizedScoreValue(int value, int min, int max);

private:
    std::vector<Engine::Ref<Traits::Trait>> _allTraits;
    std::vector<TraitOption> _allTraitOptions;
    TraitOption _sleepingTrait;
    TraitOption _talkingFace;
    Engine::Ref<Engine::Sprite> _kidShoe;
    std::vector<Engine::Ref<Engine::Sprite>> _adultShoes;
};

}  // namespace People
