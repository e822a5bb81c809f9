#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::MusicRestaurant {

/// Starts a dance, or cares about being in one.
class DanceTrait : public Trait {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    Actions::PersonAction& Dancing() const { return *_danceAction; }

private:
    Engine::Ref<Actions::PersonAction> _danceAction;
};

/// Dances wherever the band is heard, and is unhappy only if it plays badly.
class DanceWhenMusic final : public DanceTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants to be dancing.
class IWantToDance final : public DanceTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Does not want to be dancing.
class IDontWantToDance final : public DanceTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Cares how far away the speakers that it hears are.
class SpeakerTrait : public Trait {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    bool IsCloseToASpeaker(const Seat& seat) const;

private:
    float _distance = 2;
};

/// Wants a playing speaker close by.
class IWantToBeNearTheSpeaker final : public SpeakerTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no playing speaker close by.
class IDontWantLoudMusic final : public SpeakerTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::MusicRestaurant
