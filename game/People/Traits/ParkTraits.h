#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::Park {

/// Wants to stand where a phone plays music, its own or another's, and then dances.
class DanceWithPhone final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Actions::PersonAction> _danceAction;
    bool _someoneHasMusic = false;
};

}  // namespace People::Traits::Park
