#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits {

/// Hears nothing, and cannot be talked to.
class HasHeadphones final : public Marker {};

/// Has a loud voice, which bothers nobody.
class LoudTalking final : public Marker {};

/// Plays music for all to hear.
class PlaysMusicOnSpeakerPhone final : public ContentMarker {};

/// Starts talk, or listens for it.
class TalkTrait : public Trait {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    Actions::PersonAction& Talking() const { return *_talkingAction; }

private:
    Engine::Ref<Actions::PersonAction> _talkingAction;
};

/// Talks wherever it is. It has no wish, and scores 0.
class ITalkAlone final : public TalkTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Talks, wants a listener, and gets everyone beside it talking.
class AlwaysTalkToPeople final : public TalkTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants a talkative neighbour, and then talks.
class WantsSomeoneToTalk final : public TalkTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants to hear no talk.
class DoesntWantLoudTalking : public TalkTrait {
public:
    void UpdateTrait(Seat& seat) override;

private:
    bool _someoneMakesNoise = false;
};

/// Wants to hear nobody's phone.
class DoesntWantLoudMusic final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;

private:
    bool _someoneMakesNoise = false;
};

/// Falls asleep unless it hears music, talk or dancing.
class SleeperTrait : public TalkTrait {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    /// Puts the seat's passenger to sleep if it can, and answers whether it did.
    bool FallAsleep(const Seat& seat);
    virtual bool IsNoisy(const Seat& seat) const;

private:
    Engine::Ref<Actions::PersonAction> _partyAction;
    Engine::Ref<Actions::PersonAction> _sleepingAction;
    bool _someoneMakesNoise = false;
};

/// Wants to sleep, and is woken by singing too.
class IWantToSleep final : public SleeperTrait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

protected:
    bool IsNoisy(const Seat& seat) const override;

private:
    Engine::Ref<Actions::PersonAction> _singingAction;
};

}  // namespace People::Traits
